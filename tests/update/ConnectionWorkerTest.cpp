// SPDX-License-Identifier: GPL-3.0-or-later
// The connection worker against the scripted connection manager: what each
// status does, the error report, and starting and stopping workers.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <thread>

#include "RecordingConnection.h"
#include "ScriptedConnectionTest.h"
#include "doubles/ScriptedConnectionManager.h"
#include "platform/threads/Threads.h"
#include "support/ParamName.h"

namespace {

using connection_tests::RecordingConnection;
using doubles::CallKind;
using doubles::FailedRead;
using doubles::ScriptedConnection;
using doubles::ScriptedConnectionManager;
using doubles::Status;

using connection_tests::kAccessDenied;
using connection_tests::kUrl;

using WorkerTest = connection_tests::ScriptedConnectionTest;

// One row of the table: the scripted answer to a single connection request and everything that
// must be seen from it. An empty report means that no error report is started. releasedWith keeps
// "nothing was released" apart from "released with cache value 0", which is why it is an optional
// and not a plain number.
struct WorkerCase {
  const char* name;
  ScriptedConnection answer;
  std::vector<std::string> hooks;
  std::optional<DWORD> report;       // the error report's code
  std::optional<LONG> releasedWith;  // the cache value; nullopt: nothing to release
};

class WorkerStatuses : public WorkerTest, public ::testing::WithParamInterface<WorkerCase> {};

TEST_P(WorkerStatuses, hooksReportAndRelease) {
  const WorkerCase& row = GetParam();
  manager_.QueueConnection(row.answer);
  // Counted before the object exists, so that the comparison after the block covers the handles
  // opened by both the object and its worker.
  const std::size_t handlesBefore = platform::OpenHandleCount();
  {
    RecordingConnection connection;
    ASSERT_EQ(connection.StartConnecting(kUrl, TRUE), S_OK);
    // StartConnecting returns while the worker runs on, so the log is complete only once "exit" is
    // in it. Comparing the entries earlier would race with the worker.
    ASSERT_TRUE(connection.Log().WaitFor("exit")) << "the worker did not end by itself";
    EXPECT_EQ(connection.Log().Entries(), row.hooks);

    const auto requests = manager_.CallsOf(CallKind::Establish);
    ASSERT_EQ(requests.size(), 1u);
    const CONNMGR_CONNECTIONINFO& request = requests[0].request;
    EXPECT_EQ(request.cbSize, 64u);
    EXPECT_EQ(request.dwParams, 1u);
    // This flag follows from the TRUE given to StartConnecting; a start with FALSE sends flags of
    // 0, as startingAgainStopsTheRunningWorkerFirst checks.
    EXPECT_EQ(request.dwFlags, CONNMGR_FLAG_PROXY_HTTP);
    EXPECT_EQ(request.dwPriority, 32768u);
    EXPECT_EQ(request.bExclusive, FALSE);
    EXPECT_EQ(request.bDisabled, FALSE);
    EXPECT_EQ(request.guidDestNet, ScriptedConnectionManager::kNetwork);
    EXPECT_EQ(request.ulMaxConnLatency, 0u);
  }
  // The object is gone, so the worker has finished: it released what it had
  // and closed its own handle.
  const auto releases = manager_.CallsOf(CallKind::Release);
  // This asks whether a value is present, not whether it is nonzero: a row with 0 takes this
  // branch and expects one release with cache value 0.
  if (row.releasedWith) {
    ASSERT_EQ(releases.size(), 1u);
    EXPECT_EQ(releases[0].cache, *row.releasedWith);
    EXPECT_EQ(releases[0].connection, manager_.CallsOf(CallKind::Establish)[0].connection);
  } else {
    EXPECT_TRUE(releases.empty());
  }
  EXPECT_EQ(platform::OpenHandleCount(), handlesBefore);

  const auto starts = shell_.Starts();
  // The report is checked last because the return here ends the test for rows without one; a check
  // placed below would be skipped for them.
  if (!row.report) {
    EXPECT_TRUE(starts.empty());
    return;
  }
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].effect, doubles::ShellStart::Effect::ConnectionErrorReport);
  EXPECT_EQ(starts[0].code, *row.report);
}

// Statuses are logged in decimal, so Status(0x45) appears as "status 69". Status 33 runs the
// failed hook, is reported as 0x21 and releases with 0, while 32 is a plain disconnect: no report,
// released with 1. An unreadable status ends the worker with neither hook nor report, yet the
// connection is still released. A refused request never gets a connection, so its report carries
// the request's own error code and there is nothing to release.
INSTANTIATE_TEST_SUITE_P(
    All, WorkerStatuses,
    ::testing::Values(
        WorkerCase{"failureStatus", {S_OK, {Status(33)}}, {"status 33", "failed", "exit"}, 0x21u, 0},
        WorkerCase{
            "connectionDisabledIsAFailureToTheWorker", {S_OK, {Status(35)}}, {"status 35", "failed", "exit"}, 0x23u, 0},
        WorkerCase{"disconnected", {S_OK, {Status(32)}}, {"status 32", "disconnected", "exit"}, {}, 1},
        WorkerCase{"connectedThenDisconnected",
                   {S_OK, {Status(16), Status(32)}},
                   {"status 16", "connected", "status 32", "disconnected", "exit"},
                   {},
                   1},
        WorkerCase{"waitingAndQuietStatusesKeepItWatching",
                   {S_OK, {Status(0x40), Status(0x45), Status(0), Status(17), Status(128), Status(33)}},
                   {"status 64", "status 69", "status 0", "status 17", "status 128", "status 33", "failed", "exit"},
                   0x21u,
                   0},
        WorkerCase{"statusUnreadable", {S_OK, {FailedRead(kAccessDenied)}}, {"exit"}, {}, 0},
        WorkerCase{"refusedRequest", {kAccessDenied, {}}, {"failed", "exit"}, 0x80070005u, {}}),
    testing_support::ParamName());

TEST_F(WorkerTest, theConnectedHookReadsTheProxyWithoutCredentials) {
  PROXY_CONFIG written{};
  written.dwType = CONNMGR_FLAG_PROXY_HTTP;
  // copy writes no terminator; the zeros from written{} end each of these strings.
  std::u16string(u"proxy.example:8080").copy(written.szProxyServer, 255);
  std::u16string(u"someone").copy(written.szUsername, 31);
  std::u16string(u"s3cret").copy(written.szPassword, 31);
  manager_.AnswerProxy(S_OK, written);
  // Status 16 runs the connected hook, which reads the proxy. The 0x40 after it leaves the worker
  // watching and serves as a marker that the hook is done.
  manager_.QueueConnection({S_OK, {Status(16), Status(0x40)}});

  RecordingConnection connection;
  ASSERT_EQ(connection.StartConnecting(kUrl, TRUE), S_OK);
  ASSERT_TRUE(connection.Log().WaitFor("status 64"));  // the status after the proxy was read
  const auto messages = manager_.CallsOf(CallKind::ProviderMessage);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].connection, manager_.CallsOf(CallKind::Establish).at(0).connection);

  const CInternetConnection::ProxySnapshot proxy = connection.Proxy();
  EXPECT_EQ(proxy.found, TRUE);
  EXPECT_EQ(std::u16string_view(proxy.config.szProxyServer), u"proxy.example:8080");
  // The whole buffer is checked, since clearing just the first character would make the string
  // look empty and leave the rest of the text in memory.
  EXPECT_TRUE(std::all_of(std::begin(proxy.config.szUsername), std::end(proxy.config.szUsername),
                          [](char16_t c) { return c == 0; }));
  EXPECT_TRUE(std::all_of(std::begin(proxy.config.szPassword), std::end(proxy.config.szPassword),
                          [](char16_t c) { return c == 0; }));
}

TEST_F(WorkerTest, startingAgainStopsTheRunningWorkerFirst) {
  // With no status scripted, nothing ends the first worker by itself, so its end can only come
  // from the second start.
  manager_.QueueConnection({S_OK, {}}, true);
  RecordingConnection connection;
  ASSERT_EQ(connection.StartConnecting(kUrl, TRUE), S_OK);
  ASSERT_TRUE(manager_.WaitForCalls(CallKind::Establish, 1));
  ASSERT_EQ(connection.StartConnecting(kUrl, FALSE), S_OK);
  ASSERT_TRUE(manager_.WaitForCalls(CallKind::Establish, 2));

  // A single snapshot of all kinds of call keeps their common order, so the indexes below can show
  // that the release came before the second request.
  const auto calls = manager_.Calls();
  std::vector<std::size_t> establishes, releases;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].kind == CallKind::Establish) establishes.push_back(i);
    if (calls[i].kind == CallKind::Release) releases.push_back(i);
  }
  ASSERT_EQ(establishes.size(), 2u);
  ASSERT_EQ(releases.size(), 1u);
  EXPECT_EQ(calls[releases[0]].connection, calls[establishes[0]].connection);
  EXPECT_EQ(calls[releases[0]].cache, 1) << "a healthy connection that was let go";
  EXPECT_LT(releases[0], establishes[1]) << "the new worker started before the old one was gone";
  EXPECT_EQ(calls[establishes[1]].request.dwFlags, 0u);
  // The one "exit" is the first worker's; the second is still waiting for a status.
  EXPECT_EQ(connection.Log().Entries(), (std::vector<std::string>{"exit"}));
}

TEST_F(WorkerTest, aStaleStopSignalDoesNotStopTheNextWorker) {
  manager_.QueueConnection({S_OK, {Status(32)}});
  manager_.QueueConnection({S_OK, {Status(0x40)}});
  RecordingConnection connection;
  ASSERT_EQ(connection.StartConnecting(kUrl, TRUE), S_OK);
  ASSERT_TRUE(manager_.WaitForCalls(CallKind::Release, 1));

  // The first worker has ended by itself, so the stop signal sent when the
  // second starts finds nobody to take it.
  ASSERT_EQ(connection.StartConnecting(kUrl, TRUE), S_OK);
  ASSERT_TRUE(connection.Log().WaitFor("status 64"));
  // A timeout of 0 only looks at the event. Status 64 has shown that the second worker is already
  // watching, so by now it must have cleared the old signal.
  EXPECT_EQ(WaitForSingleObject(connection.StopEvent(), 0), WAIT_TIMEOUT) << "the stale signal is still there";
  const HANDLE second = manager_.CallsOf(CallKind::Establish).at(1).connection;
  // A fresh status proves that the worker still listens: one that had taken the stale signal would
  // never log 65.
  manager_.PushStatus(second, Status(0x41));
  EXPECT_TRUE(connection.Log().WaitFor("status 65")) << "the second worker stopped watching";
  EXPECT_EQ(connection.Log().Count("exit"), 1u);
}

TEST_F(WorkerTest, aStopSentWhileTheRequestIsPendingIsNotLost) {
  manager_.QueueConnection({S_OK, {}, true});
  RecordingConnection connection;
  ASSERT_EQ(connection.StartConnecting(kUrl, TRUE), S_OK);
  ASSERT_TRUE(manager_.WaitForCalls(CallKind::Establish, 1));

  // Let the request return once the stop has been signalled, so that the
  // worker only clears the stop event afterwards.
  std::thread releaser([&] {
    // At most 2000 waits of 10 ms, about 20 seconds. The held request is let go afterwards even if
    // no stop was seen, so the worker cannot stay stuck in it.
    for (int i = 0; i < 2000; ++i) {
      if (WaitForSingleObject(connection.StopEvent(), 10) == WAIT_OBJECT_0) {
        // The successful wait may have used up the signal, so it is set again before the request
        // returns and the worker looks for it.
        SetEvent(connection.StopEvent());
        break;
      }
    }
    manager_.ReleaseHeldRequests();
  });
  // Called while the other thread watches the event, because the worker cannot end until that
  // thread lets the request go. The log is read without a further wait, so the worker must have
  // ended by the time this returns.
  connection.StopWorker();
  releaser.join();
  EXPECT_EQ(connection.Log().Entries(), (std::vector<std::string>{"exit"}));
  // The connection arrived after the stop was signalled and still has to be released.
  EXPECT_EQ(manager_.OpenConnections(), 0u);
}

}  // namespace
