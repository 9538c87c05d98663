// SPDX-License-Identifier: GPL-3.0-or-later
// How long the update may take: a body that comes too slowly ends at the
// transfer deadline, and a user who cancels ends the connection wait or the
// download at once, against a real HTTP server on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "conversion/ConversionEngine.h"
#include "data/CurrencyTable.h"
#include "support/ParamName.h"
#include "update/RateUpdateHarness.h"

namespace update_testing {
namespace {

using namespace std::chrono_literals;
using doubles::ScriptedConnection;
using testing_support::ScriptedReply;
using Clock = std::chrono::steady_clock;

const std::string kList = ListText("0.7.4", {"GBP", "CHF"});

// The body in pieces of `step` bytes, `pause` apart.
ScriptedReply Dripped(std::size_t step, std::chrono::milliseconds pause) {
  ScriptedReply reply = ScriptedReply::Ok(kList);
  for (std::size_t at = step; at < kList.size(); at += step) reply.cutBodyAt.push_back(at);
  reply.pauseBetweenPieces = pause;
  return reply;
}

struct DeadlineCase {
  const char* name;
  ScriptedReply reply;
  std::chrono::milliseconds deadline;
  bool accepted;
};

const DeadlineCase kDeadlineCases[] = {
    // Bytes keep coming, so no stall limit fires: only the deadline ends it.
    {"aByteEveryHalfSecondEndsAtTheDeadline", Dripped(1, 500ms), 1500ms, false},
    {"aFewSlowPiecesWithinTheDeadline", Dripped(kList.size() / 4 + 1, 150ms), 5000ms, true},
    {"manyTinyPiecesWithinTheDeadline", Dripped(8, 5ms), 5000ms, true},
};

class TransferDeadline : public RateUpdateTest, public ::testing::WithParamInterface<DeadlineCase> {};

TEST_P(TransferDeadline, endsASlowBodyAsAFailedDownloadAndSparesOneInTime) {
  const DeadlineCase& row = GetParam();
  ConnectionIsUp();
  StartWith(PreviousList());
  server_.Enqueue(row.reply);
  limits_.deadline = row.deadline;

  const auto start = Clock::now();
  testing::internal::CaptureStderr();
  RunUpdate();
  const std::string told = testing::internal::GetCapturedStderr();

  if (row.accepted) {
    EXPECT_EQ(StoredList(), kList);
    EXPECT_EQ(dialog_.Events(), (std::vector<UiEvent>{kBeginWait, kNewDate, kUpdated, kEndWait}));
    EXPECT_EQ(g_currencyTable.codes(), (Codes{u"USD", u"GBP", u"CHF"}));
  } else {
    // The whole body would have taken half an hour; bytes kept coming, so
    // nothing but the deadline ended it.
    const auto took = Clock::now() - start;
    EXPECT_GE(took, row.deadline);
    EXPECT_LT(took, row.deadline + 10s);
    EXPECT_EQ(StoredList(), PreviousList());
    const UiEvent failure = FailureTold(kDownloadFailed, told, "the download failed: ");
    EXPECT_NE(failure.detail.find(u"the transfer took longer than"), std::u16string::npos) << told;
    EXPECT_EQ(dialog_.Events(), (std::vector<UiEvent>{kBeginWait, failure, kEndWait}));
    EXPECT_EQ(g_currencyTable.codes(), kPreviousCodes);
  }
}
INSTANTIATE_TEST_SUITE_P(Table, TransferDeadline, ::testing::ValuesIn(kDeadlineCases), testing_support::ParamName());

TEST(TransferLimits, allowAMinuteForTheWholeTransferByDefault) {
  EXPECT_EQ(platform::TransferLimits{}.deadline, std::chrono::seconds(60));
}

// What a row of the cancel table scripts and watches.
struct Scene {
  doubles::ScriptedConnectionManager& manager;
  testing_support::LoopbackHttpServer& server;
  ScriptedDialog& dialog;
  std::function<void()> connectionIsUp;
};

struct CancelCase {
  const char* name;
  std::function<void(Scene&)> arrange;
  // Returns once the update is in the wait that the user cancels.
  std::function<bool(Scene&)> reached;
  std::vector<UiEvent> events;  // everything the dialog saw
};

std::size_t Probes(const std::vector<doubles::ConnectionCall>& calls) {
  std::size_t count = 0;
  for (const auto& call : calls) count += call.kind == doubles::CallKind::Establish && call.request.bDisabled ? 1 : 0;
  return count;
}

const CancelCase kCancelCases[] = {
    {"duringTheConnectionWait",
     [](Scene& scene) {
       // Not available at first; then neither the worker nor a probe hears
       // anything, and each probe waits its full 400 ms.
       scene.manager.QueueProbe({S_OK, {doubles::Status(CONNMGR_STATUS_WAITINGCONNECTION)}});
       scene.manager.QueueProbe(ScriptedConnection{S_OK, {}}, true);
       scene.manager.QueueConnection(ScriptedConnection{S_OK, {}}, true);
       scene.dialog.Answer(IDYES);
     },
     [](Scene& scene) { return scene.manager.WaitUntil([](const auto& calls) { return Probes(calls) >= 3; }); },
     {kConsent}},
    {"whileTheServerIsSilent",
     [](Scene& scene) {
       scene.connectionIsUp();
       ScriptedReply silent;
       silent.ending = ScriptedReply::Ending::NeverAnswer;
       scene.server.Enqueue(silent);
     },
     [](Scene& scene) { return scene.server.WaitForRequests(1, 20s); },
     {kBeginWait, kEndWait}},
    {"whileTheBodyDrips",
     [](Scene& scene) {
       scene.connectionIsUp();
       scene.server.Enqueue(Dripped(1, 50ms));
     },
     [](Scene& scene) { return testing_support::WaitUntil([&] { return scene.dialog.Waiting().Received() >= 3; }); },
     {kBeginWait, kEndWait}},
};

class CancelledUpdate : public RateUpdateTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelledUpdate, endsAtOnceStoringNothingAndSayingNothing) {
  const CancelCase& row = GetParam();
  Scene scene{manager_, server_, dialog_, [this] { ConnectionIsUp(); }};
  row.arrange(scene);
  StartWith(PreviousList());

  Clock::time_point cancelledAt{};
  std::thread user([&] {
    EXPECT_TRUE(row.reached(scene));
    cancelledAt = Clock::now();
    dialog_.Waiting().Cancel();
  });
  RunUpdate();
  const auto ended = Clock::now();
  user.join();

  EXPECT_LT(ended - cancelledAt, 200ms);
  EXPECT_EQ(dialog_.Events(), row.events);
  EXPECT_EQ(StoredList(), PreviousList());
  EXPECT_EQ(g_currencyTable.codes(), kPreviousCodes);
  EXPECT_FALSE(g_bRecalcReady);
  // Stopped as the next update would stop it: its connection released.
  EXPECT_EQ(manager_.OpenConnections(), 0u);
  EXPECT_FALSE(Updater().m_bConnecting);
}
INSTANTIATE_TEST_SUITE_P(Table, CancelledUpdate, ::testing::ValuesIn(kCancelCases), testing_support::ParamName());

TEST_F(RateUpdateTest, theDownloadReportsTheBytesAsTheyCome) {
  ConnectionIsUp();
  StartWith(PreviousList());
  server_.Enqueue(Dripped(kList.size() / 2 + 1, 100ms));

  RunUpdate();

  // The first piece came 100 ms before the rest.
  EXPECT_GE(dialog_.Waiting().Received(), kList.size() / 2 + 1);
  using Stage = platform::BlockingWait::Stage;
  EXPECT_EQ(dialog_.Waiting().Stages(), (std::vector<Stage>{Stage::Connecting, Stage::Connecting, Stage::Downloading}));
  EXPECT_EQ(StoredList(), kList);
}

}  // namespace
}  // namespace update_testing
