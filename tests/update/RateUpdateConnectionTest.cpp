// SPDX-License-Identifier: GPL-3.0-or-later
// The update's wait for the connection, against the scripted connection manager.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "data/AppGlobals.h"
#include "support/LoopbackHttpServer.h"
#include "support/ParamName.h"
#include "update/RateUpdateHarness.h"

namespace update_testing {
namespace {

using doubles::CallKind;
using doubles::ScriptedConnection;
using doubles::Status;

const UiEvent kTimedOut = MessageEvent(u"Timed out while trying to connect to internet.", MB_OK);

// An accepted request whose status says that the connection is not up yet. As the first probe's
// answer it leads to the consent question.
const ScriptedConnection kUnavailable{S_OK, {Status(CONNMGR_STATUS_WAITINGCONNECTION)}};
const ScriptedConnection kAvailable{S_OK, {Status(CONNMGR_STATUS_CONNECTED)}};
// Accepted, but with no status to read: a probe given this fails, while a worker goes on waiting
// with m_bConnecting set.
const ScriptedConnection kSilent{S_OK, {}};

// The connection requests among the calls: probes (TRUE) or the worker's (FALSE).
std::size_t Requests(const std::vector<doubles::ConnectionCall>& calls, BOOL probe) {
  std::size_t count = 0;
  for (const auto& call : calls) count += call.kind == CallKind::Establish && call.request.bDisabled == probe ? 1 : 0;
  return count;
}

// The pauses of a poll that ran its course: the first wait, then 121 polls.
std::vector<DWORD> FullPoll() {
  // The braces make one element of value 200, not 200 elements. A full poll has 122 entries: 200
  // once, then 100 repeated 121 times.
  std::vector<DWORD> pauses{200};
  pauses.insert(pauses.end(), 121, 100);
  return pauses;
}

struct FirstProbeCase {
  const char* name;
  HRESULT map;
  // Empty where the mapping already fails, since no request is made then.
  std::optional<ScriptedConnection> probe;
};

class FirstProbeFailures : public RateUpdateTest, public ::testing::WithParamInterface<FirstProbeCase> {};

TEST_P(FirstProbeFailures, endTheUpdateBeforeAnythingStarts) {
  const FirstProbeCase& row = GetParam();
  manager_.AnswerMap(row.map);
  if (row.probe) manager_.QueueProbe(*row.probe);
  StartWith(PreviousList());

  RunUpdate();

  // These rows fail outright, unlike a status that says unavailable, so not even the consent
  // question is asked.
  EXPECT_EQ(dialog_.Events(), std::vector<UiEvent>{kConnectFailed});
  EXPECT_EQ(Requests(manager_.Calls(), FALSE), 0u) << "no worker started";
  EXPECT_TRUE(pauses_.empty());
  EXPECT_TRUE(server_.Requests().empty());
}

const FirstProbeCase kFirstProbeCases[] = {
    {"urlNotMapped", E_FAIL, std::nullopt},
    {"probeRefused", S_OK, ScriptedConnection{E_FAIL, {}}},
    {"noStatusInTime", S_OK, kSilent},
};
INSTANTIATE_TEST_SUITE_P(Table, FirstProbeFailures, ::testing::ValuesIn(kFirstProbeCases),
                         testing_support::ParamName());

TEST_F(RateUpdateTest, noToTheConsentQuestionIsAFailedConnection) {
  manager_.QueueProbe(kUnavailable);
  dialog_.Answer(IDNO);
  StartWith(PreviousList());

  RunUpdate();

  EXPECT_EQ(dialog_.Events(), (std::vector<UiEvent>{kConsent, kConnectFailed}));
  EXPECT_EQ(Requests(manager_.Calls(), FALSE), 0u);
  EXPECT_TRUE(pauses_.empty());
}

TEST_F(RateUpdateTest, yesToTheConsentQuestionBringsTheConnectionUp) {
  manager_.QueueProbe(kUnavailable);
  // Answers the poll's probe after the first pause and, with true, later ones too.
  manager_.QueueProbe(kAvailable, true);
  manager_.QueueConnection(kAvailable);
  dialog_.Answer(IDYES);
  StartWith(PreviousList());
  server_.Enqueue(testing_support::ScriptedReply::Ok(ListText("0.7.4", {"GBP"})));

  RunUpdate();

  EXPECT_EQ(dialog_.Messages(), (std::vector<UiEvent>{kConsent, kUpdated}));
  // The worker's own request may come after the update has finished.
  EXPECT_TRUE(manager_.WaitUntil([](const auto& calls) { return Requests(calls, FALSE) == 1; }));
}

TEST_F(RateUpdateTest, thePollGivesUpAfter121PausesWithATimeOut) {
  manager_.QueueProbe(kUnavailable, true);
  // A silent worker keeps m_bConnecting set; a failing one would clear it and end the poll before
  // the time-out.
  manager_.QueueConnection(kSilent);
  dialog_.Answer(IDYES);
  StartWith(PreviousList());

  RunUpdate();

  EXPECT_EQ(pauses_, FullPoll());
  EXPECT_EQ(dialog_.Events(), (std::vector<UiEvent>{kConsent, kTimedOut}));
  // The first probe, one per poll and the last one.
  EXPECT_EQ(Requests(manager_.Calls(), TRUE), 123u);
  EXPECT_TRUE(server_.Requests().empty());
  EXPECT_TRUE(Updater().m_bConnecting) << "the worker goes on waiting for its connection";
}

TEST_F(RateUpdateTest, aConnectionThatComesUpAtTheLastProbeIsUsed) {
  // The first probe and 121 polls find nothing, which leaves the 123rd, made after the last pause,
  // to find the connection. Without it the same pauses would end in kTimedOut.
  for (int i = 0; i < 1 + 121; ++i) manager_.QueueProbe(kUnavailable);
  manager_.QueueProbe(kAvailable, true);
  manager_.QueueConnection(kSilent);
  dialog_.Answer(IDYES);
  StartWith(PreviousList());
  server_.Enqueue(testing_support::ScriptedReply::Ok(ListText("0.7.4", {"GBP"})));

  RunUpdate();

  EXPECT_EQ(pauses_, FullPoll());
  EXPECT_EQ(dialog_.Messages(), (std::vector<UiEvent>{kConsent, kUpdated}));
  EXPECT_EQ(server_.Requests().size(), 1u);
}

TEST_F(RateUpdateTest, aFailingWorkerEndsTheWaitWithoutATimeOut) {
  // No probe will ever find the connection up, so only the cleared flag can end the wait early.
  manager_.QueueProbe(kUnavailable, true);
  manager_.QueueConnection({S_OK, {Status(CONNMGR_STATUS_CONNECTIONFAILED)}});
  dialog_.Answer(IDYES);
  StartWith(PreviousList());
  // Holds the first pause until the worker has reported, so that the poll
  // finds the flag cleared.
  onPause_ = [this](DWORD) {
    EXPECT_TRUE(shell_.WaitForStarts(1));
    EXPECT_TRUE(testing_support::WaitUntil([this] { return !Updater().m_bConnecting; }));
  };

  RunUpdate();

  // Just the first wait: the flag is looked at before any pause of 100.
  EXPECT_EQ(pauses_, std::vector<DWORD>{200});
  EXPECT_EQ(dialog_.Events(), (std::vector<UiEvent>{kConsent, kConnectFailed}));
  const auto starts = shell_.Starts();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].effect, doubles::ShellStart::Effect::ConnectionErrorReport);
  // 0x21 is 33, the value of CONNMGR_STATUS_CONNECTIONFAILED: the report passes on the status that
  // the worker was given.
  EXPECT_EQ(starts[0].code, 0x21u);
}

struct HookCase {
  const char* name;
  ScriptedConnection worker;
  bool stopped;    // the flag drops only when the worker is told to stop
  bool reported;   // the connection-error report is started
  bool stillRuns;  // the worker goes on holding the connection
};

class WorkerReports : public RateUpdateTest, public ::testing::WithParamInterface<HookCase> {};

TEST_P(WorkerReports, clearTheConnectingFlag) {
  const HookCase& row = GetParam();
  manager_.QueueConnection(row.worker);
  const std::u16string url = u"http://" + g_appGlobals.updateHost;
  // RunUpdate is not used here, so the flag is set by hand; left FALSE, the wait for it to clear
  // would succeed at once and prove nothing.
  Updater().m_bConnecting = TRUE;
  // S_OK even in the refused row: the worker makes the request, and its failure shows in the flag
  // and the report, not in this result.
  ASSERT_EQ(Updater().StartConnecting(url.c_str(), TRUE), S_OK);

  if (row.stopped) {
    // Stopping sooner could end the worker before it made its request, and the row would not test
    // a worker that waits.
    ASSERT_TRUE(manager_.WaitForCalls(CallKind::Establish, 1));
    EXPECT_TRUE(Updater().m_bConnecting) << "a request that was accepted is no report";
    Updater().StopWorker();
  }
  EXPECT_TRUE(testing_support::WaitUntil([this] { return !Updater().m_bConnecting; }));
  // The report may start after the flag drops, hence the wait before counting.
  if (row.reported) {
    EXPECT_TRUE(shell_.WaitForStarts(1));
  }
  EXPECT_EQ(shell_.Starts().size(), row.reported ? 1u : 0u);
  if (row.stillRuns) {
    EXPECT_EQ(manager_.OpenConnections(), 1u);
  } else {
    EXPECT_TRUE(testing_support::WaitUntil([this] { return manager_.OpenConnections() == 0; })) << "the worker ended";
  }
}

// The flag means that an attempt is under way, so success clears it as well as failure. Of these
// rows, only the failed and the refused connection are reported; a disconnected one ends the
// worker quietly.
const HookCase kHookCases[] = {
    {"connected", kAvailable, false, false, true},
    {"failed", {S_OK, {Status(CONNMGR_STATUS_CONNECTIONFAILED)}}, false, true, false},
    {"refused", {E_FAIL, {}}, false, true, false},
    {"disconnected", {S_OK, {Status(CONNMGR_STATUS_DISCONNECTED)}}, false, false, false},
    {"stoppedWhileWaiting", kSilent, true, false, false},
};
INSTANTIATE_TEST_SUITE_P(Table, WorkerReports, ::testing::ValuesIn(kHookCases), testing_support::ParamName());

}  // namespace
}  // namespace update_testing
