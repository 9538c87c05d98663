// SPDX-License-Identifier: GPL-3.0-or-later
// The text a converted amount is shown as.
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <ostream>
#include <string>

#include "conversion/ConversionEngine.h"
#include "conversion/ConverterFixture.h"
#include "data/CurrencyTable.h"
#include "support/ParamName.h"

namespace conversion_test {
namespace {

// Rows: 0 USD 1, 1 EUR 0.68, 2 NEG -2, 3 MLI 0.001, 4 BIG 1e300, 5 TNY 1e-300,
// 6 VND 25947.8, 7 XAU 0.000242183, 8 IRR 1375000.
// Put in the table directly: the list reader admits none of the last three,
// but the engine must not trust that every table came through it.
void LoadRates() {
  // The cases name rows by index, so the table must start empty: rows left in it would shift every
  // index below.
  g_currencyTable.Clear();
  const char16_t* const rows[][3] = {{u"USD", u"United States Dollar", u"1"},
                                     {u"EUR", u"Euro", u"0.68"},
                                     {u"NEG", u"Negative", u"-2"},
                                     {u"MLI", u"Milli", u"0.001"},
                                     {u"BIG", u"Big", u"1e300"},
                                     {u"TNY", u"Tiny", u"1e-300"},
                                     {u"VND", u"Dong", u"25947.8"},
                                     {u"XAU", u"Gold", u"0.000242183"},
                                     {u"IRR", u"Iranian Rial", u"1375000"}};
  for (const auto& row : rows) g_currencyTable.AppendRow(row[0], row[1], row[2]);
}

struct FormatCase {
  const char* name;
  std::u16string amount;
  // Rows of the table LoadRates fills: the amount is in the currency of `from` and is shown in
  // that of `to`.
  std::size_t from, to;
  std::u16string shown;
  friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
};

// The result is the amount divided by the rate of `from` and multiplied by that of `to`: 10 euros
// are 10 / 0.68 = 14.70588 dollars. One dong is 1 / 25947.8 dollars, below a tenth, and so shows
// six significant digits, 0.0000385389. At most fifteen decimals are shown, which leaves 0.01 rial
// in gold only four digits, 1761. The quotient of the rates 1e-300 and 1e300 is too small for a
// double and becomes 0.
const FormatCase kFormatCases[] = {
    {"rateAppliedOnce", u"10", 0, 1, u"6.8"},
    {"inverseRateRoundedToFiveDecimals", u"10", 1, 0, u"14.70588"},
    {"trailingZerosDropped", u"1.5", 0, 0, u"1.5"},
    {"wholeNumberLosesThePoint", u"2", 0, 0, u"2"},
    {"zeroInsideKept", u"10.1", 0, 0, u"10.1"},
    {"fiveDecimalsUnchanged", u"1.23456", 0, 0, u"1.23456"},
    {"sixthDecimalRoundsDown", u"1.234564", 0, 0, u"1.23456"},
    {"sixthDecimalRoundsUp", u"1.234566", 0, 0, u"1.23457"},
    {"zero", u"0", 0, 0, u"0"},
    {"zerosBeforeThePointStay", u"100", 0, 0, u"100"},
    {"noGroupingOfThousands", u"1234567.5", 0, 0, u"1234567.5"},
    // At 0.1 and above, five decimals; below, six significant digits.
    {"aTenthKeepsFiveDecimals", u"0.123456", 0, 0, u"0.12346"},
    {"justBelowATenthShowsSixDigits", u"0.0987654321", 0, 0, u"0.0987654"},
    {"roundingUpToATenth", u"0.09999996", 0, 0, u"0.1"},
    {"roundingUpToAHundredth", u"0.0099999996", 0, 0, u"0.01"},
    {"fiveDecimalsWereEnough", u"0.00001", 0, 0, u"0.00001"},
    {"belowFiveDecimals", u"0.000004", 0, 0, u"0.000004"},
    {"oneDongInDollars", u"1", 6, 0, u"0.0000385389"},
    {"oneRialInGold", u"1", 8, 7, u"0.000000000176133"},
    {"fewerDigitsAtTheMostDecimals", u"0.01", 8, 7, u"0.000000000001761"},
    {"belowTheMostDecimalsIsZero", u"0.0000000000000004", 0, 0, u"0"},
    {"halfTheLastDecimalRoundsUp", u"0.0000000000000006", 0, 0, u"0.000000000000001"},
    {"negativeRate", u"3", 0, 2, u"-6"},
    {"negativeRateFraction", u"0.25", 0, 2, u"-0.5"},
    {"negativeTooSmallShowsMinusZero", u"0.000001", 0, 2, u"-0"},
    {"negativeBelowATenthKeepsFiveDecimals", u"0.0123456", 0, 2, u"-0.02469"},
    {"negativeRateOnBothSides", u"3", 2, 2, u"3"},
    {"amountTextReadAsANumber", u"0012.50", 0, 0, u"12.5"},
    {"emptyAmountIsZero", u"", 0, 1, u"0"},
    // Results that leave the range of a double are not shown.
    {"overflowingResultIsEmpty", u"1" + std::u16string(307, u'0'), 3, 0, u""},
    {"overflowingNegativeResultIsEmpty", u"1" + std::u16string(308, u'0'), 0, 2, u""},
    {"infiniteAmountIsEmpty", std::u16string(400, u'9'), 0, 1, u""},
    {"undefinedResultIsEmpty", std::u16string(400, u'9'), 4, 5, u""},
    {"underflowingRateQuotientIsZero", u"5", 4, 5, u"0"},
};

class FormatAmountTest : public WithConverter<::testing::TestWithParam<FormatCase>> {};

TEST_P(FormatAmountTest, showsFiveDecimalsOrSixSignificantDigitsLessTrailingZeros) {
  const auto& c = GetParam();
  LoadRates();
  EXPECT_EQ(FormatAmount(c.amount, c.from, c.to), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Amounts, FormatAmountTest, ::testing::ValuesIn(kFormatCases), testing_support::ParamName());

class FormatAmountEdges : public WithConverter<> {};

TEST_F(FormatAmountEdges, largestResultPrintsEveryDigit) {
  LoadRates();
  // The largest finite double, about 1.7976931348623157e308, written as 18 digits and 291 zeros.
  // Row 0 has the rate 1 on both sides, so the amount stays as it is.
  const std::u16string shown = FormatAmount(u"179769313486231570" + std::u16string(291, u'0'), 0, 0);
  EXPECT_EQ(shown.size(), 309u);
  // Seventeen significant digits identify a double. The digits after them come from its exact
  // binary value and need not be the zeros typed, so they are not compared.
  EXPECT_EQ(shown.substr(0, 17), u"17976931348623157");
  EXPECT_EQ(shown.find_first_not_of(u"0123456789"), std::u16string::npos);
}

TEST_F(FormatAmountEdges, rowOutsideTheTableGivesEmptyText) {
  LoadRates();
  // The rows run from 0 to 8, so 9 is the first index past the end; it is tried on either side.
  EXPECT_EQ(FormatAmount(u"1", 0, 9), u"");
  EXPECT_EQ(FormatAmount(u"1", 9, 0), u"");
}

// The user's locale must not turn the decimal point into a comma, neither in
// what is shown nor in what is read back.
class DecimalCommaLocale : public WithConverter<> {
 protected:
  void SetUp() override {
    WithConverter::SetUp();
    const char* current = std::setlocale(LC_ALL, nullptr);
    // Copied into a string, because a later setlocale call may overwrite the text that the pointer
    // leads to. It is saved before the skip below, since TearDown runs for a skipped test too.
    saved_ = current != nullptr ? current : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  }
  void TearDown() override {
    // The locale belongs to the whole process; left in place, it would reach the tests that run
    // after this one.
    std::setlocale(LC_ALL, saved_.c_str());
    WithConverter::TearDown();
  }

 private:
  std::string saved_;
};

TEST_F(DecimalCommaLocale, formatsWithAPoint) {
  LoadRates();
  EXPECT_EQ(FormatAmount(u"10", 1, 0), u"14.70588");
  EXPECT_EQ(FormatAmount(u"1.5", 0, 0), u"1.5");
  // 1234567.5 * -2 is a whole number, so the point goes together with its zeros, and no grouping
  // mark of the locale may appear.
  EXPECT_EQ(FormatAmount(u"1234567.5", 0, 2), u"-2469135");
}

TEST_F(DecimalCommaLocale, typedAmountsConvertWithAPoint) {
  LoadRates();
  testing_support::StartConverter(view, {u"USD", u"EUR", u"NEG"}, u"");
  view.Type(1, u"2.5");
  EXPECT_EQ(view.Amounts(), (std::array<std::u16string, 3>{u"2.5", u"1.7", u"-5"}));
  // A typed comma is dropped, not read as a decimal point: "2,5" becomes 25, and 25 * 0.68 = 17.
  // The locale must not change that.
  view.Type(1, u"2,5");
  EXPECT_EQ(view.Amounts(), (std::array<std::u16string, 3>{u"25", u"17", u"-50"}));
}

}  // namespace
}  // namespace conversion_test
