// SPDX-License-Identifier: GPL-3.0-or-later
// The update from the daily reference rates, and from a list host, over TLS
// to a server on 127.0.0.1 whose certificates come from a test authority.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/AppGlobals.h"
#include "data/CurrencyTable.h"
#include "platform/sysinfo/SystemParameters.h"
#include "platform/text/CodePage.h"
#include "support/LoopbackTlsServer.h"
#include "support/ParamName.h"
#include "support/TestAuthority.h"
#include "tools/FeedProcess.h"
#include "tools/RateFileText.h"
#include "update/TlsUpdateTest.h"

namespace update_testing {
namespace {

using testing_support::LoopbackTlsServer;
using testing_support::ScriptedReply;
using testing_support::TestAuthority;
using testing_support::TlsIdentity;

// Runs whole updates over TLS and checks that the reference rates are stored as the list
// tarvelo-feed prints for them, less its version, and that a failed download leaves the old list
// in place. A test scripts the connection, loads the previous list and starts the server before
// RunUpdate, then reads the outcome from the stored file, the currency table, the dialog's events
// and the server's requests. The failure table feeds one test body that also compares the dialog's
// detail with the expected reason. The rate file read here must carry the date in kNewDate, 6 July
// 2026.
std::string NewestRates() { return feed_testing::ReferenceRateFile("eurofxref-2026-07-06.xml"); }

// What tarvelo-feed makes of the rate file, run as a user runs it.
std::string FeedOutput(const testing_support::TempDir& folder, const std::string& rates) {
  const std::string input = folder.Write("rates.xml", rates);
  const feed_testing::FeedRun run = feed_testing::RunFeed(folder.path(), {input});
  // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns void.
  // The output is returned even after a failed run, and the caller has to check that it holds
  // rates.
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run.out;
}

std::string WithoutVersionLine(std::string list) {
  const auto start = list.find("<version>");
  // The count runs from the tag through the newline. In a list that starts with "<date>1 May
  // 2026</date>" and a newline, the tag is at 24 and the next newline at 48, so 48 + 1 - 24 = 25
  // characters go and no blank line stays behind. A list without the tag comes back unchanged.
  return start == std::string::npos ? list : list.erase(start, list.find('\n', start) + 1 - start);
}

TEST_F(TlsUpdateTest, theReferenceRatesBecomeTheFeedsListWithoutAVersion) {
  ConnectionIsUp();
  StartWith(PreviousList());
  // A version newer than the program's, left from an earlier list, is no
  // offer: the reference list names none.
  g_appGlobals.fileVersion = u"0.9";
  const std::string rates = NewestRates();
  ServeOverTls(authority_.Issue(kLoopbackNames), ScriptedReply::Ok(rates));

  RunUpdate();

  // The feed's input goes into the certificate folder, not into the data folder beside
  // currency.xml.
  const std::string expected = WithoutVersionLine(FeedOutput(certificates_, rates));
  // A feed output without currencies would make the comparison below meaningless, so the test
  // stops here.
  ASSERT_NE(expected.find("<currency>"), std::string::npos);
  EXPECT_EQ(StoredList(), expected);
  // Comparing the whole sequence also proves that no version question came between the success
  // message and the end of the wait.
  EXPECT_EQ(dialog_.Events(), (std::vector<UiEvent>{kBeginWait, kNewDate, kUpdated, kEndWait}));
  EXPECT_EQ(g_currencyTable.codes().front(), u"USD");
  EXPECT_GT(g_currencyTable.codes().size(), 20u);
  EXPECT_TRUE(shell_.Starts().empty());
  // The connection is asked for by the reference address itself.
  const auto maps = manager_.CallsOf(doubles::CallKind::MapUrl);
  ASSERT_FALSE(maps.empty());
  EXPECT_EQ(maps.front().url, g_appGlobals.referenceUrl);
}

TEST_F(TlsUpdateTest, theReferenceRequestTellsNothingAboutTheMachine) {
  ConnectionIsUp();
  StartWith(PreviousList());
  LoopbackTlsServer& server = ServeOverTls(authority_.Issue(kLoopbackNames), ScriptedReply::Ok(NewestRates()));

  RunUpdate();

  const auto requests = server.Http().Requests();
  // Has to be an ASSERT, since the lines below read requests[0].
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].target, "/stats/eurofxref-daily.xml");
  EXPECT_EQ(requests[0].Header("User-Agent"), "Tarvelo/0.7.4");
  // Encoded the same way as in the User-Agent that a list host gets, so the search below looks for
  // the bytes that would really be sent.
  const std::string machine = platform::EncodeCodePage(platform::MachineName("/sys/class/dmi/id"));
  for (const auto& [name, value] : requests[0].headers) {
    // Works as a list of allowed headers: a new one fails here even if its value is harmless.
    EXPECT_TRUE(name == "Host" || name == "User-Agent") << "header " << name;
    // An empty name would be found at position 0 of every value and fail the test on a machine
    // that has no name to give.
    if (!machine.empty()) {
      EXPECT_EQ(value.find(machine), std::string::npos) << name << ": " << value;
    }
  }
}

TEST_F(TlsUpdateTest, aListHostOverHttpsWorksAsOverHttp) {
  ConnectionIsUp();
  StartWith(PreviousList());
  const std::string list = ListText("0.7.4", {"GBP", "CHF"});
  LoopbackTlsServer& server = ServeOverTls(authority_.Issue(kLoopbackNames), ScriptedReply::Ok(list));
  // The address includes the server's port, so it can only be set once the server exists, and it
  // must be set before the update runs.
  g_appGlobals.updateHost = platform::Widen("https://" + server.Authority());

  RunUpdate();

  EXPECT_EQ(StoredList(), list);
  // USD heads the table although the downloaded list names only GBP and CHF.
  EXPECT_EQ(g_currencyTable.codes(), (Codes{u"USD", u"GBP", u"CHF"}));
  EXPECT_EQ(dialog_.Messages(), std::vector<UiEvent>{kUpdated});
  const auto requests = server.Http().Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].target, "/xml.aspx");
  // Unlike the reference request, the one to a list host does carry the machine's name.
  EXPECT_EQ(requests[0].Header("User-Agent"),
            "Tarvelo;PPC;0.7.4; " + platform::EncodeCodePage(platform::MachineName("/sys/class/dmi/id")));
  EXPECT_EQ(manager_.CallsOf(doubles::CallKind::MapUrl).front().url, g_appGlobals.updateHost);
}

// Each way a reference download goes wrong ends as a failed download.
struct TlsFailure {
  const char* name;
  // The server's certificate from the test's authority, or from another.
  std::vector<std::string> names = kLoopbackNames;
  bool otherAuthority = false;
  bool expired = false;
  bool plainHttp = false;  // a plain HTTP server where TLS is expected
  // Good rates by default, so that a row about certificates can fail only because of the
  // connection.
  std::string body = NewestRates();
  const char* reason = "";  // what the reference address's reason says
};

class TlsFailures : public TlsUpdateTest, public ::testing::WithParamInterface<TlsFailure> {};

TEST_P(TlsFailures, failTheDownloadAndKeepTheList) {
  const TlsFailure& row = GetParam();
  ConnectionIsUp();
  StartWith(PreviousList());
  const ScriptedReply reply = ScriptedReply::Ok(row.body);
  if (row.plainHttp) {
    // The reference address is pointed at the fixture's plain HTTP server, so the TLS handshake is
    // met by something that does not speak TLS.
    server_.SetDefaultReply(reply);
    PointReferenceAt(server_.Authority());
  } else {
    const TestAuthority other("Someone else's authority");
    const TestAuthority& issuer = row.otherAuthority ? other : authority_;
    // The expired certificate was valid from 48 to 24 hours ago, which leaves a day's margin for
    // clock differences.
    ServeOverTls(row.expired ? issuer.Issue(row.names, std::chrono::hours(-48), std::chrono::hours(-24))
                             : issuer.Issue(row.names),
                 reply);
  }

  testing::internal::CaptureStderr();
  RunUpdate();
  const std::string told = testing::internal::GetCapturedStderr();

  ExpectFailedAndKept(told);
  // at() throws when there is no message, which fails the test instead of reading past the end.
  const std::u16string detail = dialog_.Messages().at(0).detail;
  // The detail holds one reason a line, and the reference address's comes first. With a single
  // line, find returns npos and substr takes the whole text.
  const std::u16string first = detail.substr(0, detail.find(u'\n'));
  EXPECT_TRUE(first.starts_with(g_appGlobals.referenceUrl + u": ")) << told;
  EXPECT_NE(first.find(platform::Widen(row.reason)), std::u16string::npos) << told;
}

// Fields a row leaves out keep their defaults, so each row departs from a working download only in
// what it names. Designated fields must follow the order of their declaration. The anHtmlPage body
// ends in "</list>" to show that the closing tag alone does not make a page pass as a list.
INSTANTIATE_TEST_SUITE_P(
    Table, TlsFailures,
    ::testing::Values(
        TlsFailure{.name = "malformedReferenceFile", .body = "<gesmes:Envelope><Cube>", .reason = "malformed XML"},
        TlsFailure{.name = "referenceFileWithoutRates",
                   .body = feed_testing::DailyRateFile("2026-07-06", {}),
                   .reason = "no US dollar (USD) rate"},
        TlsFailure{.name = "anHtmlPage", .body = "<html>Moved</html></list>", .reason = "malformed XML"},
        TlsFailure{.name = "certificateForAnotherName",
                   .names = {"DNS:rates.example.org"},
                   .reason = "SSL peer certificate or SSH remote key was not OK"},
        TlsFailure{.name = "certificateOfAnotherAuthority",
                   .otherAuthority = true,
                   .reason = "unable to get local issuer certificate"},
        TlsFailure{.name = "expiredCertificate", .expired = true, .reason = "certificate has expired"},
        TlsFailure{.name = "plainHttpOnTheTlsPort", .plainHttp = true, .reason = "SSL connect error"}),
    testing_support::ParamName());

TEST_F(TlsUpdateTest, withoutTheCaFileTheSystemsStoreRefusesTheTestAuthority) {
  ConnectionIsUp();
  StartWith(PreviousList());
  ServeOverTls(authority_.Issue(kLoopbackNames), ScriptedReply::Ok(NewestRates()));
  // The certificate is the same kind that works in the tests above; only the file that vouches for
  // its authority is taken away.
  g_appGlobals.caFile.clear();

  testing::internal::CaptureStderr();
  RunUpdate();

  ExpectFailedAndKept(testing::internal::GetCapturedStderr());
}

}  // namespace
}  // namespace update_testing
