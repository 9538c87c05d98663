// SPDX-License-Identifier: GPL-3.0-or-later
// The currency API's rates per dollar: reading a day, keeping the currencies
// in circulation, and merging them with the reference rates.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "RateFileText.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "data/ServicesScope.h"
#include "feed/CurrencyApiRates.h"
#include "feed/CurrencyNames.h"
#include "feed/FeedError.h"
#include "feed/ListFromRates.h"
#include "feed/MergedRates.h"
#include "feed/ReferenceRates.h"
#include "platform/text/CodePage.h"
#include "support/ParamName.h"

namespace feed {
// Found by gtest through the argument's namespace.
void PrintTo(const DatedRate& r, std::ostream* os) {
  *os << r.code << " " << r.perDollar << " " << r.date.year << "-" << r.date.month << "-" << r.date.day;
}
}  // namespace feed

namespace {

using feed::CalendarDate;
using feed::DatedRate;

// Follows the rates per dollar from JSON text to a finished currency list. The first tests read a
// stored snapshot or a short text and check which currencies survive reading and the later filter
// by CurrencyNames. Tables of rows then cover refused inputs and the merging of dated rates, one
// parameterised test for each table. The last tests pass a reference file and an API day together
// to ListFromRates, and read the resulting bytes back with the program's own list parser.
const std::string kSnapshotFile = "data/currency-api/usd-2026-09-29.min.json";

// The comparison is exact, so a code left in small letters, as the source writes it, is not found.
bool Holds(const std::vector<feed::DollarRate>& rates, const std::string& code) {
  return std::any_of(rates.begin(), rates.end(), [&](const feed::DollarRate& rate) { return rate.code == code; });
}

TEST(CurrencyApiRates, readsTheSnapshotInCapitals) {
  // The second argument is the name that error messages carry; the text itself comes from the
  // first.
  const feed::DollarDay day = feed::ReadCurrencyApiRates(feed_testing::RepositoryFile(kSnapshotFile), "usd.json");
  EXPECT_EQ(day.date, (CalendarDate{2026, 9, 29}));
  const auto euro =
      std::find_if(day.rates.begin(), day.rates.end(), [](const feed::DollarRate& rate) { return rate.code == "EUR"; });
  // Must stop the test on failure, because the next line reads through the iterator.
  ASSERT_NE(euro, day.rates.end());
  // Compared without a tolerance, so the reader has to hand the rate on unrounded.
  EXPECT_EQ(euro->perDollar, 0.88022588);
  // The dollar is the list's base row; codes that are no three letters go.
  EXPECT_FALSE(Holds(day.rates, "USD"));
  EXPECT_FALSE(Holds(day.rates, "1INCH"));
  // Three letters and a plausible rate are enough at this stage; ActiveCurrencies is what takes
  // BTC out.
  EXPECT_TRUE(Holds(day.rates, "BTC"));
  // The old bolivar, 8.6e10 per dollar, is outside the plausible band.
  EXPECT_FALSE(Holds(day.rates, "VEB"));
}

// A sound rate outside the band, however it is written, leaves its currency
// out and the others in.
TEST(CurrencyApiRates, aRateOutsideTheBandLeavesOnlyItsCurrencyOut) {
  // The long texts are 1e308 and 1e-309. A double can still hold both, the second with reduced
  // precision, so they are read as numbers and then fall outside the band, unlike the 1e400 among
  // the refused files.
  for (const std::string& rate : {std::string("1e11"), "1" + std::string(308, '0'), std::string("0.00000009"),
                                  "0." + std::string(308, '0') + "1"}) {
    const feed::DollarDay day =
        feed::ReadCurrencyApiRates(R"({"date":"2026-09-29","usd":{"eur":0.88,"jpy":)" + rate + "}}", "usd.json");
    // The euro shows that the file as a whole was accepted, not merely that the yen is missing.
    EXPECT_TRUE(Holds(day.rates, "EUR")) << rate;
    EXPECT_FALSE(Holds(day.rates, "JPY")) << rate;
  }
}

// The expected count belongs to this snapshot together with the table of names; replacing the
// snapshot or changing which codes are active can change it.
TEST(CurrencyApiRates, keepsTheCurrenciesInCirculation) {
  const feed::DollarDay day =
      feed::ActiveCurrencies(feed::ReadCurrencyApiRates(feed_testing::RepositoryFile(kSnapshotFile), "usd.json"),
                             feed::CurrencyNames());
  // 164 with the dollar, which the list's base row gives.
  EXPECT_EQ(day.rates.size(), 163U);
  for (const char* kept : {"VND", "ARS", "EGP", "KES", "PEN", "AED", "XAU", "XAG", "XPT", "XPD", "XDR"}) {
    EXPECT_TRUE(Holds(day.rates, kept)) << kept;
  }
  // Crypto-assets, withdrawn codes, and current codes that are no money:
  // test and no-currency codes, bond units, fund codes.
  for (const char* left : {"BTC", "ETH", "DEM", "FIM", "BYR", "ATS", "XTS", "XXX", "XBA", "XBD", "XSU",
                           "XUA", "USN", "CHE", "CHW", "BOV", "CLF", "COU", "MXV", "UYI", "UYW"}) {
    // Asked of the names as well, because a code that the snapshot does not contain would pass the
    // next check whatever the filter did.
    EXPECT_FALSE(feed::CurrencyNames().IsActive(left)) << left;
    EXPECT_FALSE(Holds(day.rates, left)) << left;
  }
}

using RefusedFile = feed_testing::RefusedText;

// Needs no setup of its own; it only ties the rows below to the test.
class RefusedApiFile : public ::testing::TestWithParam<RefusedFile> {};

TEST_P(RefusedApiFile, isRefusedWithItsReason) {
  // When nothing is thrown the message is empty, and the prefix check below fails.
  const std::string message =
      feed_testing::FeedErrorOf([] { feed::ReadCurrencyApiRates(GetParam().text, "usd.json"); });
  // Searching backwards from position 0 can match only at the start, so 0 means that the message
  // begins with the file's name.
  EXPECT_EQ(message.rfind("usd.json: ", 0), 0U) << message;
  EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
}

// Puts the pairs in as they are, without checking them, so that rows can also build broken JSON
// such as a rate of NaN.
std::string Day(const std::string& rates) { return R"({"date":"2026-09-29","usd":{)" + rates + "}}"; }

// A rate of zero or below refuses the whole file, whereas a positive one outside the band drops
// only its currency. This holds for codes that would be dropped anyway, as the 1inch row shows.
// The last row is valid JSON followed by 2,097,152 spaces, which JSON allows, so only its size can
// refuse it.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedApiFile,
    ::testing::Values(
        RefusedFile{"empty", "", "the input is empty"},
        RefusedFile{"notJson", "<html>Service unavailable</html>", "cannot be read as JSON"},
        RefusedFile{"cutOff", R"({"date":"2026-09-29","usd":{"eur":0.88)", "cannot be read as JSON"},
        RefusedFile{"zeroRate", Day(R"("eur":0.88,"jpy":0)"), "the rate of JPY per dollar is out of range"},
        RefusedFile{"negativeRate", Day(R"("eur":-0.88)"), "the rate of EUR per dollar is out of range"},
        RefusedFile{"notANumber", Day(R"("eur":NaN)"), "cannot be read as JSON"},
        RefusedFile{"tooLargeForADouble", Day(R"("eur":1e400)"), "cannot be read as JSON"},
        RefusedFile{"rateAsText", Day(R"("eur":"0.88")"), "the rate of \"eur\" is text"},
        RefusedFile{"cryptoRateOfZero", Day(R"("eur":0.88,"1inch":0)"), "the rate of 1inch per dollar"},
        RefusedFile{"noDate", R"({"usd":{"eur":0.88}})", "no date"},
        RefusedFile{"notADate", R"({"date":"29.09.2026","usd":{"eur":0.88}})", "\"29.09.2026\" is not a date"},
        RefusedFile{"dateInTheFarFuture", R"({"date":"2099-01-01","usd":{"eur":0.88}})", "after tomorrow"},
        RefusedFile{"dateBeforeTheEuro", R"({"date":"1900-01-01","usd":{"eur":0.88}})", "before the first euro"},
        RefusedFile{"rateKeyTwice", Day(R"("eur":0.88,"jpy":157,"eur":0.5)"), "the key \"eur\" is given twice"},
        RefusedFile{"dateTwice", R"({"date":"2026-09-29","usd":{},"date":"2026-09-30"})", "\"date\" is given twice"},
        RefusedFile{"noDollarRates", R"({"date":"2026-09-29","eur":{"usd":1.13}})", "no \"usd\" rates"},
        RefusedFile{"aList", R"([{"date":"2026-09-29","usd":{}}])", "not an object of a date and rates"},
        RefusedFile{"twoMegabytes", Day(R"("eur":0.88)") + std::string(2 * 1024 * 1024, ' '), "larger than"}),
    testing_support::ParamName());

// ---- merging

struct MergeCase {
  const char* name;
  // One inner list for each source, in order of precedence: on equal dates the earlier list wins.
  std::vector<std::vector<DatedRate>> sources;
  // Compared as a whole vector, so the order of the currencies counts too.
  std::vector<DatedRate> merged;
};

// Without this, gtest would print a failing row as raw bytes.
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

class Merge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(Merge, takesTheNewestRateAndTheFirstSourceOnATie) {
  EXPECT_EQ(feed::MergeRates(GetParam().sources), GetParam().merged);
}

// Only the order of the two days matters to the merge.
constexpr CalendarDate kMonday{2026, 9, 28};
constexpr CalendarDate kTuesday{2026, 9, 29};

// The choice is made for each currency, not for each source. In aCurrencyOfOneSourceOnly the
// second source supplies VND, yet its EUR of 0.87 loses to the first source's 0.88 of the same
// day.
INSTANTIATE_TEST_SUITE_P(
    Cases, Merge,
    ::testing::Values(
        MergeCase{"secondSourceNewer", {{{"JPY", 150, kMonday}}, {{"JPY", 157, kTuesday}}}, {{"JPY", 157, kTuesday}}},
        MergeCase{"secondSourceOlder", {{{"JPY", 150, kTuesday}}, {{"JPY", 157, kMonday}}}, {{"JPY", 150, kTuesday}}},
        MergeCase{"sameDayKeepsTheFirstSource",
                  {{{"JPY", 150, kTuesday}}, {{"JPY", 157, kTuesday}}},
                  {{"JPY", 150, kTuesday}}},
        MergeCase{"aCurrencyOfOneSourceOnly",
                  {{{"EUR", 0.88, kMonday}}, {{"VND", 25947, kTuesday}, {"EUR", 0.87, kMonday}}},
                  {{"EUR", 0.88, kMonday}, {"VND", 25947, kTuesday}}},
        MergeCase{"noSourceHasAny", {{}, {}}, {}}),
    testing_support::ParamName());

// ---- the list of both

TEST(ListOfBothSources, datesTheOlderRecordsAndReadsAsBefore) {
  // These rates are per euro. Per dollar they become 1 / 1.25 = 0.8 EUR, 200 / 1.25 = 160 JPY and
  // 0.5 / 1.25 = 0.4 GBP.
  const std::string reference =
      feed_testing::DailyRateFile("2026-09-30", {{"USD", "1.25"}, {"JPY", "200"}, {"GBP", "0.5"}});
  // Dated a day before the reference file, so its EUR and JPY lose to the reference rates. VND has
  // no rival and stays, and BTC is filtered out as not active.
  const std::string api = Day(R"("usd":1,"eur":0.81,"gbp":0.4,"jpy":157,"vnd":25000,"btc":0.00001)");
  const feed::ConvertedList list =
      feed::ListFromRates({reference, "eurofxref.xml"}, feed::SourceFile{api, "usd.json"}, feed::CurrencyNames(), "");
  const std::string bytes = list.bytes;
  EXPECT_NE(bytes.find("<date>30 September 2026</date>"), std::string::npos) << bytes;
  // Only the API's VND is of the day before; the reference rates are newer.
  const auto vnd = bytes.find("<code><![CDATA[VND]]></code>");
  // The position is where the next search starts, so the test cannot go on without it.
  ASSERT_NE(vnd, std::string::npos);
  // The first asof of the whole list has to be the one after VND's code, so a date on any record
  // before VND fails the test.
  EXPECT_EQ(bytes.find("<asof>"), bytes.find("<asof>29 September 2026</asof>", vnd)) << bytes;

  const ServicesScope services;
  // Leaves its result in the global g_currencyTable, which the checks below read.
  ParseCurrencyListBytes(bytes);
  // The dollar comes first as the base row, and BTC is absent.
  EXPECT_EQ(g_currencyTable.codes(), (std::vector<std::u16string>{u"USD", u"EUR", u"JPY", u"GBP", u"VND"}));
  // Row 2 is JPY: 200 / 1.25 = 160 from the reference file, not the API's 157.
  EXPECT_EQ(g_currencyTable.rates()[2], u"160.000");
  // Row 4 is VND, taken from the API unchanged.
  EXPECT_EQ(g_currencyTable.rates()[4], u"25000.0");
  EXPECT_EQ(ParseListHeader(platform::DecodeCodePage(bytes)).date, u"30 September 2026");
}

// A file given with --also that is refused, or reads but holds no plausible
// day beside the reference rates, refuses the list: published, it would
// leave the host's list without the currencies it came for.
struct RefusedAlso {
  const char* name;
  // The inside of the "usd" object, which Day wraps into a whole file.
  std::string pairs;
  const char* message;
};

void PrintTo(const RefusedAlso& row, std::ostream* os) { *os << row.name; }

class RefusedAlsoFiles : public ::testing::TestWithParam<RefusedAlso> {};

TEST_P(RefusedAlsoFiles, refuseTheList) {
  // Eight entries per euro. Seen from the dollar, USD drops out as the base and EUR comes in, so
  // there are again eight currencies to compare the API's day with.
  const std::string reference = feed_testing::DailyRateFile("2026-09-30", {{"USD", "1.25"},
                                                                           {"JPY", "200"},
                                                                           {"GBP", "0.5"},
                                                                           {"CHF", "0.9"},
                                                                           {"SEK", "11"},
                                                                           {"NOK", "11.5"},
                                                                           {"DKK", "7.4"},
                                                                           {"PLN", "4.3"}});
  try {
    (void)feed::ListFromRates({reference, "eurofxref.xml"}, feed::SourceFile{Day(GetParam().pairs), "usd.json"},
                              feed::CurrencyNames(), "");
    // Reached only when ListFromRates returns. An exception of another type is not caught here and
    // fails the test by itself.
    ADD_FAILURE() << "the list was made";
  } catch (const feed::FeedError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
  }
}

// The zero rate is refused while the file is read; the other rows read well and fail in the
// comparison with the reference rates. Keys in capitals do not count as currencies, and the test
// and fund codes are filtered out, so both rows end without EUR. The last row has EUR, GBP and
// JPY, but 3 of 8 is below the half, 4.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedAlsoFiles,
    ::testing::Values(RefusedAlso{"aZeroRate", R"("eur":0)", "usd.json"},
                      RefusedAlso{"noRates", "", "usd.json has no rate for EUR"},
                      RefusedAlso{"codesInCapitals", R"("EUR":0.8,"GBP":0.4,"JPY":157)",
                                  "usd.json has no rate for EUR"},
                      RefusedAlso{"withoutTheYen", R"("eur":0.8,"gbp":0.4,"chf":0.7)", "usd.json has no rate for JPY"},
                      RefusedAlso{"onlyTestAndFundCodes", R"("xts":1,"xxx":1,"xbd":1.5,"usn":1,"chw":0.9,"uyi":40)",
                                  "usd.json has no rate for EUR"},
                      RefusedAlso{"lessThanHalfOfTheReferences", R"("eur":0.8,"gbp":0.4,"jpy":157)",
                                  "usd.json has rates for 3 of the 8 currencies"}),
    testing_support::ParamName());

}  // namespace
