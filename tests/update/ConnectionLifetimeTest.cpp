// SPDX-License-Identifier: GPL-3.0-or-later
// Destroying a connection object while its worker runs: the worker ends or
// is left to finish alone, and never touches the object after it is gone.
// The objects live on the heap so that AddressSanitizer sees any such touch.
#include <gtest/gtest.h>

#include <thread>

#include "RecordingConnection.h"
#include "ScriptedConnectionTest.h"
#include "doubles/ScriptedConnectionManager.h"
#include "platform/threads/Threads.h"

namespace {

using connection_tests::HookLog;
using connection_tests::kUrl;
using connection_tests::RecordingConnection;
using doubles::CallKind;
using doubles::Status;

// Bounded wait for the worker's last step, closing its own handle, which
// follows everything a test can observe.
bool HandlesBackTo(std::size_t count) {
  for (int i = 0; i < 2000; ++i) {
    if (platform::OpenHandleCount() == count) return true;
    Sleep(10);
  }
  return false;
}

class LifetimeTest : public connection_tests::ScriptedConnectionTest {
 protected:
  // Starts the object's worker, and destroys the object once the worker has
  // made the first call of that kind.
  void DestroyOnceCalled(RecordingConnection* connection, CallKind kind) {
    const HRESULT started = connection->StartConnecting(kUrl, TRUE);
    const bool called = started == S_OK && manager_.WaitForCalls(kind, 1);
    delete connection;
    ASSERT_EQ(started, S_OK);
    ASSERT_TRUE(called);
  }
};

TEST_F(LifetimeTest, destroyingTheObjectEndsTheWatchingWorker) {
  manager_.QueueConnection({S_OK, {Status(16)}});
  const std::size_t handlesBefore = platform::OpenHandleCount();
  auto log = std::make_shared<HookLog>();
  DestroyOnceCalled(new RecordingConnection(log), CallKind::ProviderMessage);

  // The worker ended through its stop signal, on the base hooks: the
  // derived part was gone.
  EXPECT_EQ(log->Entries(), (std::vector<std::string>{"status 16", "connected"}));
  const auto releases = manager_.CallsOf(CallKind::Release);
  ASSERT_EQ(releases.size(), 1u);
  EXPECT_EQ(releases[0].connection, manager_.CallsOf(CallKind::Establish)[0].connection);
  EXPECT_EQ(releases[0].cache, 1);
  EXPECT_EQ(platform::OpenHandleCount(), handlesBefore);
  EXPECT_TRUE(shell_.Starts().empty());
}

TEST_F(LifetimeTest, aWorkerStillRequestingAfterTheStopTimeOutFinishesAlone) {
  // The request blocks well past the 3000 ms the destructor waits.
  manager_.QueueConnection({S_OK, {Status(16)}, true});
  const std::size_t handlesBefore = platform::OpenHandleCount();
  auto log = std::make_shared<HookLog>();
  DestroyOnceCalled(new RecordingConnection(log), CallKind::Establish);

  manager_.ReleaseHeldRequests();
  ASSERT_TRUE(manager_.WaitForCalls(CallKind::Release, 1));
  EXPECT_TRUE(HandlesBackTo(handlesBefore)) << "the worker kept a handle open";

  // It released what it got and called nothing on the object.
  const auto releases = manager_.CallsOf(CallKind::Release);
  ASSERT_EQ(releases.size(), 1u);
  EXPECT_EQ(releases[0].connection, manager_.CallsOf(CallKind::Establish)[0].connection);
  EXPECT_TRUE(log->Entries().empty());
  EXPECT_TRUE(manager_.CallsOf(CallKind::Status).empty());
  EXPECT_TRUE(manager_.CallsOf(CallKind::ProviderMessage).empty());
  EXPECT_TRUE(shell_.Starts().empty());
}

// Writes an entry when it is destroyed, so that a test sees where the
// destruction of the object holding it has come to.
class DestructionMark {
 public:
  DestructionMark(std::shared_ptr<HookLog> log, std::string entry) : log_(std::move(log)), entry_(std::move(entry)) {}
  ~DestructionMark() { log_->Add(entry_); }
  DestructionMark(const DestructionMark&) = delete;
  DestructionMark& operator=(const DestructionMark&) = delete;

 private:
  std::shared_ptr<HookLog> log_;
  std::string entry_;
};

// A connection whose status hook holds until the test lets it go, and then
// uses members of this class. It has no destructor of its own: its hook
// handle alone keeps the worker out of it as it goes. The marks around the
// handle show how far the destruction has come.
class HoldingConnection : public RecordingConnection {
 public:
  using RecordingConnection::RecordingConnection;
  // Notifies under the lock: once the hook has run on, the object may go.
  void Let() {
    std::lock_guard guard(lock_);
    let_ = true;
    changed_.notify_all();
  }

 protected:
  HRESULT OnStatusChange(DWORD /*status*/) override {
    log_->Add("waiting");
    std::unique_lock guard(lock_);
    changed_.wait_for(guard, std::chrono::seconds(20), [this] { return let_; });
    note_ = "waited";
    log_->Add("waiting done");
    return S_OK;
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  bool let_ = false;
  std::string note_;
  DestructionMark membersGone_{log_, "members gone"};
  friend HookHandle<HoldingConnection>;
  HookHandle<HoldingConnection> hooks_{*this};
  DestructionMark destroying_{log_, "destroying"};
};

TEST_F(LifetimeTest, aRunningHookFinishesBeforeItsPartOfTheObjectGoes) {
  manager_.QueueConnection({S_OK, {Status(0x40)}});
  auto log = std::make_shared<HookLog>();
  auto* connection = new HoldingConnection(log);
  ASSERT_EQ(connection->StartConnecting(kUrl, TRUE), S_OK);
  ASSERT_TRUE(log->WaitFor("waiting"));

  std::thread destroyer([connection] { delete connection; });
  ASSERT_TRUE(log->WaitFor("destroying"));
  connection->Let();  // the hook's members are still there: the handle waits for the hook
  destroyer.join();

  const auto entries = log->Entries();
  const auto done = std::find(entries.begin(), entries.end(), "waiting done");
  const auto gone = std::find(entries.begin(), entries.end(), "members gone");
  ASSERT_NE(done, entries.end());
  ASSERT_NE(gone, entries.end());
  EXPECT_LT(done, gone);
  EXPECT_EQ(manager_.CallsOf(CallKind::Release).size(), 1u);
}

}  // namespace
