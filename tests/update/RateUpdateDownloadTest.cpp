// SPDX-License-Identifier: GPL-3.0-or-later
// The update against a real HTTP server on 127.0.0.1, the connection up.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "conversion/ConversionEngine.h"
#include "data/AppGlobals.h"
#include "data/CurrencyTable.h"
#include "data/ServicesScope.h"
#include "platform/sysinfo/SystemParameters.h"
#include "platform/text/CodePage.h"
#include "support/FileOpens.h"
#include "support/ParamName.h"
#include "support/TempDir.h"
#include "update/RateUpdateHarness.h"

namespace update_testing {
namespace {

using testing_support::ScriptedReply;

// Runs the update with the connection up and follows a download from the request to its effects:
// the stored currency.xml, the global currency table, the view's columns, the recalculation flag
// and the dialog's events. Replies, update host and proxy are set before RunUpdate. A table of
// bodies separates the replies that are stored from those that are refused, after which the
// previous file and codes must still be in place. The connection worker can act later than the
// update, so its request is awaited.
std::vector<std::u16string> Sorted(std::vector<std::u16string> items) {
  std::sort(items.begin(), items.end());
  return items;
}

// Drops everything from the last closing tag on. The text must contain one: without it rfind gives
// npos and erase throws.
std::string WithoutClosingTag(std::string list) { return list.erase(list.rfind("</list>")); }

std::string Dated(std::string list, const std::string& date) {
  const auto begin = list.find("<date>") + 6;
  return list.replace(begin, list.find("</date>") - begin, date);
}

TEST_F(RateUpdateTest, aGoodListIsStoredReloadedShownAndReported) {
  ConnectionIsUp();
  StartWith(PreviousList());
  const std::string list = ListText("0.7.4", {"GBP", "CHF"});
  server_.Enqueue(ScriptedReply::Ok(list));

  RunUpdate();

  EXPECT_EQ(StoredList(), list);
  // USD is not among the codes given to ListText, yet the reloaded table starts with it.
  EXPECT_EQ(g_currencyTable.codes(), (Codes{u"USD", u"GBP", u"CHF"}));
  for (int k = 1; k <= 3; ++k) {
    // Sorted on both sides, so the order within a column is not tested here.
    EXPECT_EQ(Sorted(view_.Items(k)), Sorted({u"USD United States Dollar", u"GBP Currency GBP", u"CHF Currency CHF"}));
  }
  // StartWith disarms the engine as its last step, so the flag seen here was raised by the update.
  EXPECT_TRUE(g_bRecalcReady);
  // The label changes before the success box opens, and both happen while the wait cursor is on.
  EXPECT_EQ(dialog_.Events(), (std::vector<UiEvent>{kBeginWait, kNewDate, kUpdated, kEndWait}));
  EXPECT_EQ(pauses_, std::vector<DWORD>{200});
  // Available at once: no question, and still a worker to hold the connection
  // (whose request may come after the update has finished).
  EXPECT_TRUE(manager_.WaitUntil([](const std::vector<doubles::ConnectionCall>& calls) {
    return std::any_of(calls.begin(), calls.end(), [](const doubles::ConnectionCall& call) {
      return call.kind == doubles::CallKind::Establish && call.request.bDisabled == FALSE;
    });
  }));
}

// The stored list is read once, by its reload: the line after it and the
// update before it take what the table's load kept.
TEST_F(RateUpdateTest, anUpdateReadsTheStoredListOnce) {
  ConnectionIsUp();
  StartWith(PreviousList());
  server_.Enqueue(ScriptedReply::Ok(ListText("0.7.4", {"GBP"})));
  testing_support::FileOpens opens(dir_.path());

  RunUpdate();

  EXPECT_EQ(g_currencyTable.codes(), (Codes{u"USD", u"GBP"}));
  EXPECT_EQ(opens.Of("currency.xml"), 1);
}

TEST_F(RateUpdateTest, theServerSeesOneGetOfTheListWithTheProgramsAgent) {
  ConnectionIsUp();
  StartWith(PreviousList());
  server_.Enqueue(ScriptedReply::Ok(ListText("0.7.4", {"GBP"})));

  RunUpdate();

  const auto requests = server_.Requests();
  // An assertion that stops the test, since the lines below index the first request.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].target, "/xml.aspx");
  EXPECT_EQ(requests[0].Header("Host"), server_.Authority());
  EXPECT_EQ(requests[0].Header("User-Agent"),
            "Tarvelo;PPC;0.7.4; " + platform::EncodeCodePage(platform::MachineName("/sys/class/dmi/id")));
  // libcurl sends an Accept header by default, so this holds only as long as the client suppresses
  // it.
  EXPECT_FALSE(requests[0].Header("Accept"));
}

TEST_F(RateUpdateTest, theConnectionsProxyCarriesTheRequest) {
  testing_support::LoopbackHttpServer proxy;
  const std::string list = ListText("0.7.4", {"GBP"});
  proxy.Enqueue(ScriptedReply::Ok(list));
  PROXY_CONFIG config{};
  config.dwType = CONNMGR_FLAG_PROXY_HTTP;
  const std::u16string proxyName = platform::Widen(proxy.Authority());
  // The copy writes no terminator; the zeros from the initialisation of config end the name.
  std::copy(proxyName.begin(), proxyName.end(), config.szProxyServer);
  manager_.AnswerProxy(S_OK, config);
  ConnectionIsUp();
  StartWith(PreviousList());
  // Nothing listens at the host itself: only the proxy can answer.
  const std::string host = "127.0.0.1:" + std::to_string(testing_support::UnusedLoopbackPort());
  g_appGlobals.updateHost = platform::Widen(host);

  RunUpdate();

  EXPECT_EQ(StoredList(), list);
  EXPECT_EQ(dialog_.Messages(), std::vector<UiEvent>{kUpdated});
  const auto requests = proxy.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  // A proxy is sent the absolute address as the target, where the server itself would see only
  // "/xml.aspx".
  EXPECT_EQ(requests[0].target, "http://" + host + "/xml.aspx");
  EXPECT_TRUE(server_.Requests().empty());
}

// StartWith is left out on purpose, so the table is empty. The file is then stored between the two
// cursor events, without a label, a message or a reload.
TEST_F(RateUpdateTest, anEmptyTableGetsTheFileAndNothingElse) {
  ConnectionIsUp();
  const std::string list = ListText("0.9", {"GBP"});
  server_.Enqueue(ScriptedReply::Ok(list));

  RunUpdate();

  EXPECT_EQ(StoredList(), list);
  EXPECT_TRUE(g_currencyTable.codes().empty()) << "the caller reloads";
  EXPECT_FALSE(g_bRecalcReady);
  EXPECT_EQ(dialog_.Events(), (std::vector<UiEvent>{kBeginWait, kEndWait}));
  EXPECT_TRUE(shell_.Starts().empty());
}

struct BodyCase {
  const char* name;
  ScriptedReply reply;
  // What currency.xml then holds; nothing: the download is refused and the
  // previous list stays.
  std::optional<std::string> stored;
  // What standard error's line of the refused download says after the address.
  const char* reason = "";
  bool refused = false;  // nothing listens at the update host
};

// Starts from a good reply and changes only the status, so a body can be paired with an error
// code.
ScriptedReply Reply(std::string body, int status = 200) {
  ScriptedReply reply = ScriptedReply::Ok(std::move(body));
  reply.status = status;
  return reply;
}

// The body is a good list, so a refusal can only be due to the way the reply ends.
ScriptedReply Ending(ScriptedReply::Ending ending) {
  ScriptedReply reply = Reply(ListText("0.7.4", {"GBP"}));
  reply.ending = ending;
  return reply;
}

ScriptedReply Oversize() {
  ScriptedReply reply = Reply(ListText("0.7.4", {"GBP"}));
  // 16 * 1048576 = 16777216 bytes on top of a good list, so it is the size that gets the body
  // refused.
  reply.fillerBytes = 16u << 20;
  return reply;
}

// Must stay above kBodyCases, which copies it: objects in one source file are initialised in the
// order of their definition.
const std::string kList = ListText("0.7.4", {"GBP", "CHF"});

// The body in the pieces given, each sent as a chunk of its own after a
// pause, so that each arrives as a piece of its own.
ScriptedReply InPieces(const std::vector<std::string>& pieces) {
  ScriptedReply reply = Reply("");
  for (const std::string& piece : pieces) {
    if (!reply.body.empty()) reply.cutBodyAt.push_back(reply.body.size());
    reply.body += piece;
  }
  reply.chunked = true;
  reply.pauseBetweenPieces = std::chrono::milliseconds(50);
  return reply;
}

const BodyCase kBodyCases[] = {
    // An error page is refused whatever its body holds.
    {"notFoundHoldingAList", Reply(kList, 404), std::nullopt, "/xml.aspx: the server answered with status 404"},
    {"serverErrorHoldingAList", Reply(kList, 500), std::nullopt, "/xml.aspx: the server answered with status 500"},
    {"zeroByteDropsTheRestOfItsPiece", Reply(kList + std::string(1, '\0') + "<currency>junk</list>"), kList},
    // The pieces after the one with the zero byte are kept whole.
    {"zeroByteEndsOnlyItsOwnPiece",
     InPieces({"<!-- a" + std::string(1, '\0') + "junk -->", kList.substr(0, 40), kList.substr(40)}), "<!-- a" + kList},
    {"closingTagLaterInTheBody", Reply("<list>" + kList), "<list>" + kList},
    {"eightBitBytesComeBackUnchanged", Reply(kList + "<!-- \x80\x81\x9D\xA3\xE9\xFF -->"),
     kList + "<!-- \x80\x81\x9D\xA3\xE9\xFF -->"},
    {"noClosingTag", Reply(WithoutClosingTag(kList)), std::nullopt, "no currency list"},
    // Kept, it would read as undated for good, and stop the automatic update.
    {"datedFarAhead", Reply(Dated(kList, "1 January 2099")), std::nullopt,
     "/xml.aspx: the list's date \"1 January 2099\" is after tomorrow"},
    {"closingTagFirst", Reply("</list>" + kList), std::nullopt, "no currency list"},
    {"emptyBody", Reply(""), std::nullopt, "the body is empty"},
    {"zeroByteBeforeTheClosingTag", Reply("<date>" + std::string(1, '\0') + kList), std::nullopt, "no currency list"},
    {"closedMidBody", Ending(ScriptedReply::Ending::CloseMidBody), std::nullopt, "/xml.aspx: "},
    {"acceptsAndNeverAnswers", Ending(ScriptedReply::Ending::NeverAnswer), std::nullopt, "nothing came for 500 ms"},
    {"oversizeBody", Oversize(), std::nullopt, "the body is larger than 16777216 bytes"},
    {"connectionRefused", Reply(kList), std::nullopt, "Couldn't connect", true},
};

class DownloadedBodies : public RateUpdateTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(DownloadedBodies, areStoredWhenTheyHoldAListAndNeverOtherwise) {
  const BodyCase& row = GetParam();
  ConnectionIsUp();
  StartWith(PreviousList());
  server_.Enqueue(row.reply);
  // Only a silent server waits for a limit; shortened, it ends in a moment.
  if (row.reply.ending == ScriptedReply::Ending::NeverAnswer) limits_.stallTimeout = std::chrono::milliseconds(500);
  if (row.refused) {
    g_appGlobals.updateHost = platform::Widen("127.0.0.1:" + std::to_string(testing_support::UnusedLoopbackPort()));
  }

  testing::internal::CaptureStderr();
  RunUpdate();
  const std::string told = testing::internal::GetCapturedStderr();

  if (row.stored) {
    EXPECT_EQ(told, "");
    EXPECT_EQ(StoredList(), *row.stored);
    EXPECT_EQ(dialog_.Events(), (std::vector<UiEvent>{kBeginWait, kNewDate, kUpdated, kEndWait}));
    EXPECT_EQ(g_currencyTable.codes(), (Codes{u"USD", u"GBP", u"CHF"}));
    EXPECT_TRUE(g_bRecalcReady);
  } else {
    EXPECT_EQ(StoredList(), PreviousList());
    // The message's detail gives the reason that standard error told.
    const UiEvent failure = FailureTold(kDownloadFailed, told, "the download failed: ");
    EXPECT_EQ(dialog_.Events(), (std::vector<UiEvent>{kBeginWait, failure, kEndWait}));
    EXPECT_EQ(g_currencyTable.codes(), kPreviousCodes);
    EXPECT_FALSE(g_bRecalcReady);
    EXPECT_TRUE(told.starts_with("tarvelo: the download failed: http://")) << told;
    EXPECT_NE(failure.detail.find(platform::Widen(row.reason)), std::u16string::npos) << told;
  }
  EXPECT_EQ(server_.Requests().size(), row.refused ? 0u : 1u);
}
INSTANTIATE_TEST_SUITE_P(Table, DownloadedBodies, ::testing::ValuesIn(kBodyCases), testing_support::ParamName());

// An install without the HTTP client module (or without the libcurl that it
// needs) fails the update as a failed download, names what is missing on
// standard error, and changes nothing.
TEST_F(RateUpdateTest, aMissingHttpClientModuleIsAFailedDownloadThatSaysWhy) {
  ConnectionIsUp();
  StartWith(PreviousList());
  server_.Enqueue(ScriptedReply::Ok(kList));
  testing_support::TempDir elsewhere;
  const std::string missing = elsewhere.File("tarvelo-http.so");
  std::string err;
  {
    const ServicesScope withoutModule{
        platform::InstalledServices().With(&platform::PlatformServices::httpModulePath, missing)};
    testing::internal::CaptureStderr();
    RunUpdate();
    err = testing::internal::GetCapturedStderr();
    // The connection worker outlives the update and reads the installed
    // services: it ends before they are put back.
    updater_.reset();
  }

  EXPECT_NE(err.find("tarvelo: the HTTP client cannot be loaded: " + missing), std::string::npos) << err;
  EXPECT_EQ(StoredList(), PreviousList());
  EXPECT_EQ(dialog_.Events(),
            (std::vector<UiEvent>{kBeginWait, FailureTold(kDownloadFailed, err, "the download failed: "), kEndWait}));
  EXPECT_EQ(g_currencyTable.codes(), kPreviousCodes);
  EXPECT_FALSE(g_bRecalcReady);
  EXPECT_TRUE(server_.Requests().empty());
}

}  // namespace
}  // namespace update_testing
