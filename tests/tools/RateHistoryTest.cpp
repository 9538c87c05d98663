// SPDX-License-Identifier: GPL-3.0-or-later
// The source's rate history: the file read with the daily file's reader, and
// the pairs it gives, which must agree with what a list of the same day gives
// the converter.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <ostream>
#include <string>
#include <vector>

#include "RateFileText.h"
#include "conversion/ConversionEngine.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "data/NumberText.h"
#include "data/ServicesScope.h"
#include "feed/CurrencyNames.h"
#include "feed/FeedError.h"
#include "feed/ListFromRates.h"
#include "feed/PairHistory.h"
#include "feed/RateHistory.h"
#include "platform/text/CodePage.h"
#include "support/ParamName.h"
#include "support/TempDir.h"

namespace {

using feed::CalendarDate;
using feed_testing::RateHistoryFile;

// Checks how a rate history is read, from fixtures and from texts built in place, and then whether
// its pair values agree with the converter. The reading tests cover day order, gaps, late
// currencies and refused files. The pair tests take the newest day along two paths: PairValues on
// the history, and a list made from that day's rates, parsed into the global g_currencyTable and
// divided there. Both must give the same double and the same shown text.
feed::RateHistory Fixture(const char* name) {
  return feed::ReadRateHistory(testing_support::ReadFixture(std::string("feed/") + name), name);
}

std::vector<CalendarDate> DatesOf(const std::vector<feed::PairPoint>& points) {
  std::vector<CalendarDate> dates;
  for (const feed::PairPoint& point : points) dates.push_back(point.date);
  return dates;
}

// The shortest text that reads back as `value`.
std::string ShortestText(double value) {
  // The shortest form of a double takes at most 24 characters, so 64 cannot overflow. No
  // terminating null is written, so the length has to come from written.ptr.
  std::array<char, 64> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  return std::string(text.data(), written.ptr);
}

// ---- reading the file

TEST(ReadRateHistory, givesTheDaysOldestFirstWhateverTheFileOrder) {
  const feed::RateHistory history = Fixture("history-90d.xml");
  ASSERT_EQ(history.days.size(), 65U);  // the working days of 21 September to 18 December
  EXPECT_EQ(history.days.front().date, (CalendarDate{2026, 9, 21}));
  EXPECT_EQ(history.days.back().date, (CalendarDate{2026, 12, 18}));
  for (const feed::ReferenceRates& day : history.days) EXPECT_EQ(day.rates.size(), 29U);
  EXPECT_EQ(history.days.back().rates.front().code, "USD");
  // Exact equality is right here: the rate must be the double nearest to the text 1.1414, with no
  // arithmetic in between.
  EXPECT_EQ(history.days.back().rates.front().perEuro, 1.1414);

  // The same days written oldest first read the same.
  const auto shuffled = feed::ReadRateHistory(RateHistoryFile({{"2026-12-15", {{"USD", "1.2"}}},
                                                               {"2026-12-17", {{"USD", "1.3"}}},
                                                               {"2026-12-16", {{"USD", "1.1"}}}}),
                                              "test");
  // The middle day is written last, so turning the file round would give 16, 17, 15; only ordering
  // by date gives this result.
  EXPECT_EQ(DatesOf(feed::PairValues(shuffled, "EUR", "USD")),
            (std::vector<CalendarDate>{{2026, 12, 15}, {2026, 12, 16}, {2026, 12, 17}}));
}

// Both kinds of file share one envelope, so a single dated set is simply a history of length one.
TEST(ReadRateHistory, takesADailyFileAsAHistoryOfOneDay) {
  const auto history = feed::ReadRateHistory(feed_testing::SmallRateFile(), "test");
  ASSERT_EQ(history.days.size(), 1U);
  EXPECT_EQ(history.days[0].date, (CalendarDate{2026, 7, 6}));
}

TEST(ReadRateHistory, aMissingDayHasNoPointAndNoneIsInvented) {
  const feed::RateHistory history = Fixture("history-holiday.xml");
  const auto points = feed::PairValues(history, "EUR", "JPY");
  EXPECT_EQ(DatesOf(points),
            (std::vector<CalendarDate>{{2026, 12, 14}, {2026, 12, 15}, {2026, 12, 17}, {2026, 12, 18}}));
  // Per euro the value is the source's rate, to the list's six digits.
  const std::array<double, 4> perEuro = {187.95, 188.10, 188.62, 188.73};
  // The tolerance is relative, about 0.0019 for 187.95. The pair is a quotient of two list rates,
  // and rounding to six digits can put each off by up to 5 parts in a million, together about
  // 1e-5.
  for (std::size_t i = 0; i < points.size(); ++i) EXPECT_NEAR(points[i].value, perEuro[i], perEuro[i] * 1e-5);
}

TEST(ReadRateHistory, aCurrencyThatAppearsMidwayStartsOnItsFirstDay) {
  const feed::RateHistory history = Fixture("history-new-currency.xml");
  EXPECT_TRUE(feed::HistoryHolds(history, "ISK"));
  // The euro is held although a file may not list it, as the euroListed case below shows, because
  // the rates are counted against it. A history without days does not hold even the euro.
  EXPECT_TRUE(feed::HistoryHolds(history, "EUR"));
  EXPECT_TRUE(feed::HistoryHolds(history, "USD"));
  EXPECT_FALSE(feed::HistoryHolds(history, "XAU"));
  EXPECT_FALSE(feed::HistoryHolds(feed::RateHistory{}, "EUR"));

  const auto krona = feed::PairValues(history, "USD", "ISK");
  // The krona is in only the last four of the ten days. A day gives a point only when both
  // currencies have a rate, so the pair starts late while pound to dollar keeps all ten.
  ASSERT_EQ(krona.size(), 4U);
  EXPECT_EQ(krona.front().date, (CalendarDate{2026, 12, 15}));
  EXPECT_EQ(krona.back().date, (CalendarDate{2026, 12, 18}));
  // Either way round the pair has the same days.
  EXPECT_EQ(DatesOf(feed::PairValues(history, "ISK", "GBP")), DatesOf(krona));
  EXPECT_EQ(feed::PairValues(history, "GBP", "USD").size(), 10U);
  // A code the history lacks gives an empty result, not an error.
  EXPECT_TRUE(feed::PairValues(history, "USD", "XAU").empty());
}

using RefusedHistory = feed_testing::RefusedText;

class RefusedHistoryFile : public ::testing::TestWithParam<RefusedHistory> {};

TEST_P(RefusedHistoryFile, isRefusedNamingTheProblem) {
  // FeedErrorOf returns an empty string when nothing is thrown, so a file that is wrongly accepted
  // fails both checks below. An exception of another type is not caught and fails the test too.
  const std::string message = feed_testing::FeedErrorOf([] { feed::ReadRateHistory(GetParam().text, "history.xml"); });
  EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
  // The message must start with the name handed to the reader, which is how a user learns which
  // file was at fault.
  EXPECT_EQ(message.rfind("history.xml: ", 0), 0U) << message;
}

// Two good days around the day that each case spoils.
std::string WithMiddleDay(const std::string& date, const feed_testing::Entries& entries) {
  return RateHistoryFile({{"2026-12-18", {{"USD", "1.1414"}, {"JPY", "188.73"}}},
                          {date, entries},
                          {"2026-12-16", {{"USD", "1.1388"}, {"JPY", "188.10"}}}});
}

// The truncated text is cut within the subject line, before any day. The text that is too large is
// one byte over the limit and all spaces, so the size must be checked before the XML. The huge
// rate, 1e308, is still a finite double and the tiny one, 1e-309, is still above zero; both are
// refused for the per-dollar rate they lead to, not for their sign.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedHistoryFile,
    ::testing::Values(
        RefusedHistory{"empty", "", "the input is empty"},
        RefusedHistory{"notXml", "Service Unavailable", "malformed XML"},
        RefusedHistory{"truncated", WithMiddleDay("2026-12-17", {{"USD", "1.1"}}).substr(0, 200), "malformed XML"},
        RefusedHistory{"tooLarge", std::string(feed::kMaxRateFileBytes + 1, ' '), "larger than 1048576 bytes"},
        RefusedHistory{"otherDocument", "<html><body>Moved</body></html>", "root element"},
        RefusedHistory{"documentType", "<!DOCTYPE Envelope [<!ENTITY a \"x\">]><Envelope>&a;</Envelope>",
                       "document type"},
        RefusedHistory{"noDay", "<Envelope><Cube/></Envelope>", "no date"},
        RefusedHistory{"sameDateTwice", WithMiddleDay("2026-12-16", {{"USD", "1.1"}}),
                       "two sets of rates for 16 December 2026"},
        RefusedHistory{"dayWithoutDollar", WithMiddleDay("2026-12-17", {{"JPY", "188.62"}}),
                       "no US dollar (USD) rate among the rates of 17 December 2026"},
        RefusedHistory{"badCode", WithMiddleDay("2026-12-17", {{"USD", "1.1"}, {"Yen", "188"}}),
                       "line 11: the currency code \"Yen\" is not three capital letters A-Z"},
        RefusedHistory{"negativeRate", WithMiddleDay("2026-12-17", {{"USD", "1.1"}, {"JPY", "-188"}}),
                       "the rate \"-188\" of JPY is not positive"},
        RefusedHistory{"codeTwiceInADay", WithMiddleDay("2026-12-17", {{"USD", "1.1"}, {"USD", "1.2"}}),
                       "USD is listed twice (first at line 10)"},
        RefusedHistory{"euroListed", WithMiddleDay("2026-12-17", {{"USD", "1.1"}, {"EUR", "1"}}), "the euro"},
        RefusedHistory{"impossibleDate", WithMiddleDay("2026-11-31", {{"USD", "1.1"}}), "\"2026-11-31\""},
        RefusedHistory{"dayInTheFarFuture", WithMiddleDay("2099-01-01", {{"USD", "1.1"}}), "after tomorrow"},
        RefusedHistory{"dayBeforeTheEuro", WithMiddleDay("1900-01-01", {{"USD", "1.1"}}), "before the first euro"},
        RefusedHistory{"hugeRateWrittenOut",
                       WithMiddleDay("2026-12-17", {{"USD", "1.1"}, {"JPY", "1" + std::string(308, '0')}}),
                       "JPY per dollar is out of range"},
        RefusedHistory{"tinyRateWrittenOut",
                       WithMiddleDay("2026-12-17", {{"USD", "1.1"}, {"JPY", "0." + std::string(308, '0') + "1"}}),
                       "JPY per dollar is out of range"}),
    testing_support::ParamName());

// ---- the pairs against the converter

struct PairCase {
  const char* name;
  const char* from;
  const char* to;
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

// Compares, for one pair of currencies, the last point of the history with the converter's own
// answer for that day.
class NewestPoint : public ::testing::TestWithParam<PairCase> {
 protected:
  // Lives as long as the test body, so each use of the global table, in ShownAt as well, falls
  // within it.
  ServicesScope services;
};

// The converter's text for an amount converted at `value`: a table whose
// base row has the rate 1 and whose second row has `value` itself.
std::u16string ShownAt(double value, std::u16string_view amount) {
  // This discards the list the test has parsed, and row indexes found earlier no longer fit.
  // Whatever is needed from that list must be worked out before the call.
  g_currencyTable.Clear();
  g_currencyTable.AppendRow(u"USD", u"US Dollar", u"1");
  // The shortest exact text lets the table's rate read back as the same double; a rounded one
  // could change the last digits shown.
  g_currencyTable.AppendRow(u"PNT", u"The point", platform::Widen(ShortestText(value)));
  return FormatAmount(amount, 0, 1);
}

TEST_P(NewestPoint, isWhatTheListOfThatDayGivesTheConverter) {
  const feed::RateHistory history = Fixture("history-90d.xml");
  const feed::ReferenceRates& newest = history.days.back();
  feed_testing::Entries entries;
  // Written this way, each rate goes through the daily file without changing, so any difference
  // found later comes from the calculation and not from the test's own text.
  for (const feed::EuroRate& rate : newest.rates) entries.emplace_back(rate.code, ShortestText(rate.perEuro));
  // The date is that of the fixture's newest day and must move with it if the fixture is replaced.
  const std::string daily = feed_testing::DailyRateFile("2026-12-18", entries);
  ParseCurrencyListBytes(feed::ListFromRates({daily, "newest day"}, std::nullopt, feed::CurrencyNames(), "").bytes);

  const auto from = g_currencyTable.FindCode(platform::Widen(GetParam().from));
  const auto to = g_currencyTable.FindCode(platform::Widen(GetParam().to));
  ASSERT_TRUE(from && to);
  // The list holds units per dollar, so target divided by source gives the pair. For euro to
  // dollar, 1.1414 becomes a euro rate of 0.876117, and 1 / 0.876117 is about 1.14140006, not
  // 1.1414: the list's rounding is part of the answer.
  const double converter =
      StringToDouble(g_currencyTable.rates()[*to]) / StringToDouble(g_currencyTable.rates()[*from]);
  const std::u16string amount = u"1000000";  // enough digits shown to tell the last bits of the rate apart
  const std::u16string shown = FormatAmount(amount, *from, *to);

  const auto points = feed::PairValues(history, GetParam().from, GetParam().to);
  ASSERT_EQ(points.size(), 65U);
  EXPECT_EQ(points.back().date, (CalendarDate{2026, 12, 18}));
  // Compared without tolerance on purpose: PairValues has to divide the same rounded rates, and
  // dividing the source's rates directly would differ in the later digits.
  EXPECT_EQ(points.back().value, converter);
  // ShownAt comes last because it overwrites the table that `shown` and `converter` were taken
  // from.
  EXPECT_EQ(ShownAt(points.back().value, amount), shown);
}

// The rows cover the dollar and the euro on either side, crosses that involve neither, and a
// currency against itself. Each code must be in the fixture's newest day or be the euro, or the
// lookup in the test stops it.
INSTANTIATE_TEST_SUITE_P(
    Pairs, NewestPoint,
    ::testing::Values(PairCase{"euroInDollars", "EUR", "USD"}, PairCase{"dollarInEuros", "USD", "EUR"},
                      PairCase{"euroInRupiah", "EUR", "IDR"}, PairCase{"wonInEuros", "KRW", "EUR"},
                      PairCase{"dollarInYen", "USD", "JPY"}, PairCase{"poundInDollars", "GBP", "USD"},
                      PairCase{"yenInPounds", "JPY", "GBP"}, PairCase{"kronaInForint", "ISK", "HUF"},
                      PairCase{"sameCurrency", "CHF", "CHF"}),
    testing_support::ParamName());

}  // namespace
