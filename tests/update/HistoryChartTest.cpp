// SPDX-License-Identifier: GPL-3.0-or-later
// What the history window draws for the three chosen currencies.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "feed/PairHistory.h"
#include "feed/RateHistory.h"
#include "support/ParamName.h"
#include "support/TempDir.h"
#include "update/FeedReaders.h"
#include "update/HistoryChart.h"

namespace {

// The holiday fixture: USD, JPY and GBP on 14, 15, 17 and 18 December.
const feed::RateHistory& Holiday() {
  static const feed::RateHistory history =
      ReadRateHistoryFile(testing_support::ReadFixture("feed/history-holiday.xml"), "history-holiday.xml");
  return history;
}

// The currency API's weeks beside it: one before the history, one on the
// holiday, one on its newest day. Their euro rate is far from the reference
// rate, so a line that took the euro from them would show it.
const std::vector<feed::DollarDay>& Weekly() {
  static const std::vector<feed::DollarDay> weekly = {{{2026, 12, 11}, {{"EUR", 0.5}, {"AED", 3.6725}, {"XAF", 590.0}}},
                                                      {{2026, 12, 16}, {{"EUR", 0.5}, {"AED", 3.6725}, {"XAF", 595.0}}},
                                                      {{2026, 12, 18},
                                                       {{"EUR", 0.5}, {"AED", 3.6725}, {"XAF", 600.0}}}};
  return weekly;
}

struct ChartCase {
  const char* name;
  std::u16string code1, code2, code3;
  std::vector<std::u16string> lines;  // the lines' codes, in order
  std::u16string leftOut;
  std::u16string nothingDrawn;
};

void PrintTo(const ChartCase& c, std::ostream* os) { *os << c.name; }

class Chart : public ::testing::TestWithParam<ChartCase> {};

TEST_P(Chart, drawsWhatTheHistoryHoldsAndNamesTheRest) {
  const ChartCase& c = GetParam();
  const HistoryChart chart = BuildHistoryChart(Holiday(), Weekly(), c.code1, c.code2, c.code3);
  EXPECT_EQ(chart.base, c.code1);
  std::vector<std::u16string> codes;
  for (const HistoryChart::Line& line : chart.lines) codes.push_back(line.code);
  EXPECT_EQ(codes, c.lines);
  EXPECT_EQ(chart.leftOut, c.leftOut);
  EXPECT_EQ(chart.nothingDrawn, c.nothingDrawn);
  // The date of the newest set is shown whether or not anything is drawn.
  EXPECT_EQ(chart.newest, (feed::CalendarDate{2026, 12, 18}));
}

const std::u16string kNoXau = u"The rate history has no rates of XAU, so nothing can be drawn.";

INSTANTIATE_TEST_SUITE_P(
    Codes, Chart,
    ::testing::Values(
        ChartCase{"allHeld", u"EUR", u"JPY", u"USD", {u"JPY", u"USD"}, u"", u""},
        ChartCase{"secondMissing", u"GBP", u"XAU", u"JPY", {u"JPY"}, u"Not in the rate history: XAU.", u""},
        ChartCase{"thirdMissing", u"USD", u"EUR", u"BTC", {u"EUR"}, u"Not in the rate history: BTC.", u""},
        ChartCase{"firstMissing", u"XAU", u"USD", u"JPY", {}, u"", kNoXau},
        ChartCase{"firstMissingWithTheOthers", u"XAU", u"BTC", u"ZZZ", {}, u"", kNoXau},
        ChartCase{"neitherOtherHeld",
                  u"EUR",
                  u"BTC",
                  u"XAU",
                  {},
                  u"",
                  u"The rate history has no rates of BTC or XAU, so nothing can be drawn."},
        ChartCase{"sameMissingCodeTwice",
                  u"EUR",
                  u"BTC",
                  u"BTC",
                  {},
                  u"",
                  u"The rate history has no rates of BTC, so nothing can be drawn."},
        ChartCase{"sameHeldCodeTwice", u"EUR", u"JPY", u"JPY", {u"JPY", u"JPY"}, u"", u""},
        ChartCase{"lowerCaseIsNotACode",
                  u"eur",
                  u"JPY",
                  u"USD",
                  {},
                  u"",
                  u"The rate history has no rates of eur, so nothing can be drawn."},
        ChartCase{"weeklyPair", u"AED", u"XAF", u"XAU", {u"XAF"}, u"Not in the rate history: XAU.", u""},
        ChartCase{"weeklyAndReference", u"XAF", u"JPY", u"AED", {u"JPY", u"AED"}, u"", u""},
        ChartCase{"weeklyFirstMissing", u"XAU", u"XAF", u"USD", {}, u"", kNoXau}),
    testing_support::ParamName());

TEST(ChartLines, holdThePairValuesOfTheBase) {
  const HistoryChart chart = BuildHistoryChart(Holiday(), u"GBP", u"JPY", u"GBP");
  ASSERT_EQ(chart.lines.size(), 2U);
  const auto yen = feed::PairValues(Holiday(), "GBP", "JPY");
  ASSERT_EQ(chart.lines[0].points.size(), yen.size());
  for (std::size_t i = 0; i < yen.size(); ++i) {
    EXPECT_EQ(chart.lines[0].points[i].date, yen[i].date);
    EXPECT_EQ(chart.lines[0].points[i].value, yen[i].value);
  }
  // A line in the base's own currency is still drawn: one on every day.
  ASSERT_EQ(chart.lines[1].points.size(), 4U);
  for (const feed::PairPoint& point : chart.lines[1].points) EXPECT_EQ(point.value, 1.0);
}

// On a date both have, a line divides the per-dollar rates as the converter
// does: the weekly days' for their currencies, the history's for its own.
TEST(ChartLines, takeEachCurrencyFromItsSourceOnTheDatesBothHave) {
  const HistoryChart chart = BuildHistoryChart(Holiday(), Weekly(), u"AED", u"XAF", u"EUR");
  ASSERT_EQ(chart.lines.size(), 2U);
  const std::vector<feed::CalendarDate> weeks = {{2026, 12, 11}, {2026, 12, 16}, {2026, 12, 18}};
  ASSERT_EQ(chart.lines[0].points.size(), weeks.size());
  for (std::size_t i = 0; i < weeks.size(); ++i) {
    EXPECT_EQ(chart.lines[0].points[i].date, weeks[i]);
    EXPECT_NEAR(chart.lines[0].points[i].value, (590.0 + 5.0 * static_cast<double>(i)) / 3.6725, 1e-6);
  }
  // The euro only where the history has a day: 18 December, at its dollar
  // rate of 1.1414.
  ASSERT_EQ(chart.lines[1].points.size(), 1U);
  EXPECT_EQ(chart.lines[1].points[0].date, (feed::CalendarDate{2026, 12, 18}));
  EXPECT_NEAR(chart.lines[1].points[0].value, 1.0 / (1.1414 * 3.6725), 1e-5);
}

TEST(ChartLines, aPairWithoutACommonDayIsLeftOutLikeAMissingCurrency) {
  // The krona only on the first day, the lev only on the second.
  const feed::RateHistory history{
      {{{2026, 12, 17}, {{"USD", 1.1}, {"ISK", 141.0}}}, {{2026, 12, 18}, {{"USD", 1.2}, {"BGN", 1.95}}}}};
  const HistoryChart chart = BuildHistoryChart(history, u"ISK", u"BGN", u"USD");
  ASSERT_EQ(chart.lines.size(), 1U);
  EXPECT_EQ(chart.lines[0].code, u"USD");
  EXPECT_EQ(chart.lines[0].points.size(), 1U);
  EXPECT_EQ(chart.leftOut, u"Not in the rate history: BGN.");

  const HistoryChart none = BuildHistoryChart(history, u"ISK", u"BGN", u"BGN");
  EXPECT_TRUE(none.lines.empty());
  EXPECT_EQ(none.nothingDrawn, u"The rate history has no rates of BGN, so nothing can be drawn.");
}

TEST(ChartLines, anEmptyHistoryDrawsNothingAndHasNoDate) {
  const HistoryChart chart = BuildHistoryChart(feed::RateHistory{}, u"EUR", u"USD", u"JPY");
  EXPECT_TRUE(chart.lines.empty());
  EXPECT_EQ(chart.nothingDrawn, u"The rate history has no rates of EUR, so nothing can be drawn.");
  EXPECT_EQ(chart.newest, std::nullopt);
}

}  // namespace
