// SPDX-License-Identifier: GPL-3.0-or-later
// The reference update takes two sources over TLS, each from a server on
// 127.0.0.1: the daily reference rates and the currency API's rates per
// dollar, with the API's fallback address when its first one fails.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/AppGlobals.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "platform/text/CodePage.h"
#include "support/ConverterStart.h"
#include "support/FileOpens.h"
#include "support/LoopbackTlsServer.h"
#include "support/ParamName.h"
#include "tools/RateFileText.h"
#include "update/TlsUpdateTest.h"

namespace update_testing {
namespace {

using testing_support::LoopbackTlsServer;
using testing_support::ScriptedReply;

// The reference rates of 30 September 2026: 1.25 dollars to the euro.
const std::string kReferenceDay =
    feed_testing::DailyRateFile("2026-09-30", {{"USD", "1.25"}, {"JPY", "200"}, {"GBP", "0.5"}});
// The currency API a day before, with a crypto-asset that stays out.
const std::string kDollarDay =
    R"({"date":"2026-09-29","usd":{"eur":0.81,"gbp":0.4,"jpy":157,"vnd":25000,"btc":0.00001}})";
// A reply of this status with a page of HTML.
ScriptedReply Refusal(int status) {
  ScriptedReply reply = ScriptedReply::Ok("<html>" + std::to_string(status) + "</html>");
  reply.status = status;
  reply.reason = "Refused";
  return reply;
}
const ScriptedReply kNotFound = Refusal(404);

// The list before: the euro, and the dong and the franc of an older day.
std::string ListBefore() {
  return testing_support::CurrencyListText(
      {{"EUR", "Euro", "0.9"}, {"VND", "Dong", "24000"}, {"CHF", "Swiss Franc", "0.8"}});
}

// A record's rate and its own date, as the stored list holds them.
struct Stored {
  std::u16string rate;
  std::u16string asOf;
  bool operator==(const Stored&) const = default;
};

void PrintTo(const Stored& s, std::ostream* os) {
  *os << platform::ToUtf8(s.rate) << " of " << (s.asOf.empty() ? "the list's day" : platform::ToUtf8(s.asOf));
}

class TwoSources : public TlsUpdateTest {
 protected:
  // A TLS server with the test authority's certificate answering `reply`.
  LoopbackTlsServer& Serve(std::optional<LoopbackTlsServer>& server, const ScriptedReply& reply) {
    server.emplace(authority_.Issue(kLoopbackNames));
    server->Http().SetDefaultReply(reply);
    return *server;
  }
  static std::u16string Address(const LoopbackTlsServer& server) {
    return platform::Widen("https://" + server.Authority() + "/v1/currencies/usd.min.json");
  }
  void ServeDollarRates(const ScriptedReply& first, const ScriptedReply& fallback) {
    g_appGlobals.currencyApiUrl = Address(Serve(dollar_, first));
    g_appGlobals.currencyApiFallbackUrl = Address(Serve(fallback_, fallback));
  }

  // The record of `code` in the stored list, if it has one.
  std::optional<Stored> StoredRecord(const std::u16string& code) const {
    for (const ListEntry& entry : ParseListEntries(platform::DecodeCodePage(StoredList()))) {
      if (entry.code == code) return Stored{entry.rate, entry.asOf};
    }
    return std::nullopt;
  }
  std::u16string StoredDate() const { return ParseListHeader(platform::DecodeCodePage(StoredList())).date; }

  std::optional<LoopbackTlsServer> dollar_;
  std::optional<LoopbackTlsServer> fallback_;
};

TEST_F(TwoSources, bothSourcesMakeOneListEachCurrencyAtItsNewestRate) {
  ConnectionIsUp();
  StartWith(ListBefore());
  ServeOverTls(authority_.Issue(kLoopbackNames), ScriptedReply::Ok(kReferenceDay));
  ServeDollarRates(ScriptedReply::Ok(kDollarDay), kNotFound);

  RunUpdate();

  EXPECT_EQ(dialog_.Messages(), std::vector<UiEvent>{kUpdated});
  EXPECT_EQ(StoredDate(), u"30 September 2026");
  EXPECT_EQ(StoredRecord(u"EUR"), (Stored{u"0.800000", u""}));
  EXPECT_EQ(StoredRecord(u"JPY"), (Stored{u"160.000", u""}));
  EXPECT_EQ(StoredRecord(u"VND"), (Stored{u"25000.0", u"29 September 2026"}));
  // Both came: nothing is kept from the list before.
  EXPECT_EQ(StoredRecord(u"CHF"), std::nullopt);
  EXPECT_EQ(g_currencyTable.codes(), (Codes{u"USD", u"EUR", u"JPY", u"GBP", u"VND"}));
  EXPECT_EQ(StoredRecord(u"GBP"), (Stored{u"0.400000", u""}));

  const auto requests = dollar_->Http().Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].target, "/v1/currencies/usd.min.json");
  EXPECT_EQ(requests[0].Header("User-Agent"), "Tarvelo/0.7.4");
  EXPECT_TRUE(fallback_->Http().Requests().empty());
}

// The list before is taken from what its load kept: the stored list is read
// once, by its reload after the store.
TEST_F(TwoSources, theListBeforeIsNotReadAgain) {
  ConnectionIsUp();
  StartWith(ListBefore());
  ServeOverTls(authority_.Issue(kLoopbackNames), ScriptedReply::Ok(kReferenceDay));
  ServeDollarRates(ScriptedReply::Ok(kDollarDay), kNotFound);
  testing_support::FileOpens opens(dir_.path());

  RunUpdate();

  EXPECT_EQ(dialog_.Messages(), std::vector<UiEvent>{kUpdated});
  EXPECT_EQ(opens.Of("currency.xml"), 1);
}

TEST_F(TwoSources, theFallbackAddressServesWhenTheFirstFails) {
  ConnectionIsUp();
  StartWith(ListBefore());
  ServeOverTls(authority_.Issue(kLoopbackNames), ScriptedReply::Ok(kReferenceDay));
  ServeDollarRates(kNotFound, ScriptedReply::Ok(kDollarDay));

  RunUpdate();

  EXPECT_EQ(dialog_.Messages(), std::vector<UiEvent>{kUpdated});
  EXPECT_EQ(StoredRecord(u"VND"), (Stored{u"25000.0", u"29 September 2026"}));
  EXPECT_EQ(dollar_->Http().Requests().size(), 1u);
  EXPECT_EQ(fallback_->Http().Requests().size(), 1u);
}

// One source failing: the other's currencies are new, those of the failed
// one keep their rates (written again in the feed's six digits) and dates
// from the list before.
struct OneFails {
  const char* name;
  bool referenceFails;
  const char* reason;  // what standard error says of each failed address
  std::vector<std::pair<std::u16string, std::optional<Stored>>> records;
  std::u16string date;
};

void PrintTo(const OneFails& row, std::ostream* os) { *os << row.name; }

class OneSourceFailing : public TwoSources, public ::testing::WithParamInterface<OneFails> {};

TEST_P(OneSourceFailing, keepsTheFailedSourcesCurrenciesAsTheyWere) {
  const OneFails& row = GetParam();
  ConnectionIsUp();
  StartWith(ListBefore());
  ServeOverTls(authority_.Issue(kLoopbackNames), row.referenceFails ? Refusal(503) : ScriptedReply::Ok(kReferenceDay));
  ServeDollarRates(row.referenceFails ? ScriptedReply::Ok(kDollarDay) : kNotFound, kNotFound);

  testing::internal::CaptureStderr();
  RunUpdate();
  const std::string said = testing::internal::GetCapturedStderr();

  EXPECT_EQ(dialog_.Messages(), std::vector<UiEvent>{kUpdated});
  // Each address that was tried has its line; the fallback's does not
  // replace the first one's.
  const std::size_t lines = row.referenceFails ? 1 : 2;
  std::size_t told = 0;
  for (auto at = said.find(row.reason); at != std::string::npos; at = said.find(row.reason, at + 1)) ++told;
  EXPECT_EQ(told, lines) << said;
  EXPECT_EQ(StoredDate(), row.date);
  for (const auto& [code, record] : row.records) EXPECT_EQ(StoredRecord(code), record) << platform::ToUtf8(code);
}

INSTANTIATE_TEST_SUITE_P(Table, OneSourceFailing,
                         ::testing::Values(OneFails{"theCurrencyApiFails",
                                                    false,
                                                    "usd.min.json: the server answered with status 404",
                                                    {{u"EUR", Stored{u"0.800000", u""}},
                                                     {u"VND", Stored{u"24000.0", u"1 May 2026"}},
                                                     {u"CHF", Stored{u"0.800000", u"1 May 2026"}}},
                                                    u"30 September 2026"},
                                           OneFails{"theReferenceRatesFail",
                                                    true,
                                                    ": the server answered with status 503",
                                                    {{u"EUR", Stored{u"0.810000", u""}},
                                                     {u"VND", Stored{u"25000.0", u""}},
                                                     {u"CHF", Stored{u"0.800000", u"1 May 2026"}},
                                                     {u"GBP", Stored{u"0.400000", u""}}},
                                                    u"29 September 2026"}),
                         testing_support::ParamName());

// A list before dated after tomorrow would carry its rates into every later
// merge as the newest; its records are not carried at all.
TEST_F(TwoSources, aListBeforeDatedInTheFutureIsNotCarriedOver) {
  ConnectionIsUp();
  std::string future = ListBefore();
  future.replace(future.find("1 May 2026"), 10, "1 January 2099");
  StartWith(future);
  ServeOverTls(authority_.Issue(kLoopbackNames), ScriptedReply::Ok(kReferenceDay));
  ServeDollarRates(kNotFound, kNotFound);

  testing::internal::CaptureStderr();
  RunUpdate();
  testing::internal::GetCapturedStderr();

  EXPECT_EQ(dialog_.Messages(), std::vector<UiEvent>{kUpdated});
  EXPECT_EQ(StoredRecord(u"VND"), std::nullopt);
  EXPECT_EQ(StoredRecord(u"EUR"), (Stored{u"0.800000", u""}));
}

TEST_F(TwoSources, bothFailingIsAFailedDownloadThatChangesNothing) {
  ConnectionIsUp();
  StartWith(PreviousList());
  ServeOverTls(authority_.Issue(kLoopbackNames), Refusal(503));
  ServeDollarRates(kNotFound, Refusal(500));

  testing::internal::CaptureStderr();
  RunUpdate();
  const std::string said = testing::internal::GetCapturedStderr();

  ExpectFailedAndKept(said);
  // Every address, each with its own reason, in the order they were tried.
  const auto reference = said.find(": the server answered with status 503\n");
  const auto first =
      said.find(platform::ToUtf8(g_appGlobals.currencyApiUrl) + ": the server answered with status 404\n");
  const auto fallback =
      said.find(platform::ToUtf8(g_appGlobals.currencyApiFallbackUrl) + ": the server answered with status 500\n");
  EXPECT_NE(reference, std::string::npos) << said;
  EXPECT_NE(first, std::string::npos) << said;
  EXPECT_NE(fallback, std::string::npos) << said;
  EXPECT_LT(reference, first);
  EXPECT_LT(first, fallback);
}

// A per-dollar file that reads but is no plausible day of rates counts as a
// failed one: the fallback is asked, and when it fails too, the currencies
// the file would have wiped keep their rates.
struct HollowFile {
  const char* name;
  std::string body;
  const char* reason;
};

void PrintTo(const HollowFile& row, std::ostream* os) { *os << row.name; }

class HollowDollarFiles : public TwoSources, public ::testing::WithParamInterface<HollowFile> {};

TEST_P(HollowDollarFiles, areRefusedAndTheFallbackIsAsked) {
  ConnectionIsUp();
  StartWith(ListBefore());
  ServeOverTls(authority_.Issue(kLoopbackNames), ScriptedReply::Ok(kReferenceDay));
  ServeDollarRates(ScriptedReply::Ok(GetParam().body), kNotFound);

  testing::internal::CaptureStderr();
  RunUpdate();
  const std::string said = testing::internal::GetCapturedStderr();

  EXPECT_EQ(dialog_.Messages(), std::vector<UiEvent>{kUpdated});
  EXPECT_NE(said.find(platform::ToUtf8(g_appGlobals.currencyApiUrl) + ": " + GetParam().reason), std::string::npos)
      << said;
  EXPECT_EQ(fallback_->Http().Requests().size(), 1u);
  EXPECT_EQ(StoredRecord(u"VND"), (Stored{u"24000.0", u"1 May 2026"}));
  EXPECT_EQ(StoredRecord(u"EUR"), (Stored{u"0.800000", u""}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, HollowDollarFiles,
    ::testing::Values(
        HollowFile{"noRatesAtAll", R"({"date":"2026-09-30","usd":{}})", "the currency API's rates has no rate for EUR"},
        HollowFile{"codesInCapitals", R"({"date":"2026-09-30","usd":{"EUR":0.8,"GBP":0.4,"JPY":157,"VND":25000}})",
                   "the currency API's rates has no rate for EUR"},
        HollowFile{"onlyUnknownCodes", R"({"date":"2026-09-30","usd":{"abc":1,"xyz":2,"btc":0.00001}})",
                   "the currency API's rates has no rate for EUR"},
        // Codes in use that are no money: for tests, bond units, funds.
        HollowFile{"onlyTestAndFundCodes",
                   R"({"date":"2026-09-30","usd":{"xts":1,"xxx":1,"xba":1.2,"xsu":1,"usn":1,"che":0.9,"mxv":2.2}})",
                   "the currency API's rates has no rate for EUR"},
        HollowFile{"onlyTheNeighbours", R"({"date":"2026-09-30","usd":{"eur":0.8,"gbp":0.4,"jpy":157}})",
                   "the currency API's rates has rates for 0 of the 2 currencies it gave before, fewer than half"}),
    testing_support::ParamName());

// A source's file of an older day than the list before: no rate gives way
// to an older one, and the list's date does not go back.
struct OlderFile {
  const char* name;
  std::string reference;
  std::string dollar;
  std::vector<std::pair<std::u16string, Stored>> records;
};

void PrintTo(const OlderFile& row, std::ostream* os) { *os << row.name; }

class OlderFiles : public TwoSources, public ::testing::WithParamInterface<OlderFile> {};

TEST_P(OlderFiles, neverReplaceNewerRates) {
  ConnectionIsUp();
  StartWith(ListBefore());
  ServeOverTls(authority_.Issue(kLoopbackNames), ScriptedReply::Ok(GetParam().reference));
  ServeDollarRates(ScriptedReply::Ok(GetParam().dollar), kNotFound);

  RunUpdate();

  EXPECT_EQ(dialog_.Messages(), std::vector<UiEvent>{kUpdated});
  for (const auto& [code, record] : GetParam().records) EXPECT_EQ(StoredRecord(code), record) << platform::ToUtf8(code);
  EXPECT_EQ(StoredDate(), u"1 May 2026");
}

INSTANTIATE_TEST_SUITE_P(
    Table, OlderFiles,
    ::testing::Values(
        OlderFile{
            "theCurrencyApisFirstDay",
            feed_testing::DailyRateFile("2026-04-01", {{"USD", "1.25"}, {"JPY", "200"}, {"GBP", "0.5"}}),
            R"({"date":"1999-01-04","usd":{"eur":0.7,"gbp":0.6,"jpy":110,"vnd":1,"chf":2}})",
            {{u"VND", Stored{u"24000.0", u""}}, {u"CHF", Stored{u"0.800000", u""}}, {u"EUR", {u"0.900000", u""}}}},
        OlderFile{"aNewerDollarFileBesideAnOlderReference",
                  feed_testing::DailyRateFile("2026-04-01", {{"USD", "1.25"}, {"JPY", "200"}, {"GBP", "0.5"}}),
                  R"({"date":"2026-04-02","usd":{"eur":0.7,"gbp":0.6,"jpy":110,"vnd":1,"chf":2}})",
                  {{u"EUR", Stored{u"0.900000", u""}}, {u"JPY", Stored{u"110.000", u"2 April 2026"}}}}),
    testing_support::ParamName());

}  // namespace
}  // namespace update_testing
