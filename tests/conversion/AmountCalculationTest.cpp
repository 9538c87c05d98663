// SPDX-License-Identifier: GPL-3.0-or-later
// Which texts are calculations, and what they come to.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "conversion/AmountCalculation.h"
#include "platform/text/Utf.h"
#include "support/ParamName.h"

namespace conversion_test {
namespace {

// Runs a table of texts through IsCalculation and, where a row is marked as a calculation, through
// EvaluateCalculation twice, once for each meaning of the comma. Rows that are calculations
// without a result show that a text can be recognised and still be invalid. Two tests after the
// table cover what it leaves open: the sign of a zero and the nesting depth that must still work.
struct CalculationCase {
  const char* name;
  std::u16string text;
  bool calculation;              // a calculation at all
  std::optional<double> result;  // its value, where "," is not the decimal mark; nothing: invalid
  std::optional<double> commaResult;
  friend void PrintTo(const CalculationCase& c, std::ostream* os) { *os << c.name; }
};

// In rows that are not calculations this merely fills the two result fields, as the test returns
// before it compares them.
constexpr auto kInvalid = std::nullopt;

// A percentage after + or - is taken of the left side: 200+10% is 200+20, while 200*10% is
// 200*0.1. The two results differ where a comma stands alone: "1,000+1" is 1000+1 or 1.000+1. In
// "1.234,5+0,5" the first number is 1234.5 both times, but "0,5" counts as 5 or as 0.5, hence
// 1239.5 and 1235.
const CalculationCase kCalculationCases[] = {
    {"product", u"2*50", true, 100, 100},
    {"timesSign", u"2×50", true, 100, 100},
    {"quotient", u"100/8", true, 12.5, 12.5},
    {"divisionSign", u"100÷8", true, 12.5, 12.5},
    {"minusSign", u"10−4", true, 6, 6},
    {"precedence", u"1+2*3", true, 7, 7},
    {"parentheses", u"(1+2)*3", true, 9, 9},
    {"spaces", u" 2 * 50 ", true, 100, 100},
    {"percentAdded", u"200+10%", true, 220, 220},
    {"percentTaken", u"200-10%", true, 180, 180},
    {"percentOf", u"200*10%", true, 20, 20},
    {"percentInParentheses", u"(50)%", true, 0.5, 0.5},
    {"signBeforeTheFirstNumber", u"-3+5", true, 2, 2},
    {"minusMinus", u"2--3", true, 5, 5},
    {"decimals", u"1.5*2", true, 3, 3},
    {"commaNumber", u"1,000+1", true, 1001, 2},
    {"groupedNumber", u"1 000*2", true, 2000, 2000},
    {"bothSeparators", u"1.234,5+0,5", true, 1239.5, 1235},
    {"zeroTimesMinusOne", u"0*-1", true, 0, 0},
    {"incompleteOperator", u"2*", true, kInvalid, kInvalid},
    {"incompleteParenthesis", u"(3", true, kInvalid, kInvalid},
    {"closingAlone", u"3)", true, kInvalid, kInvalid},
    {"emptyParentheses", u"()", true, kInvalid, kInvalid},
    {"twoOperators", u"2**3", true, kInvalid, kInvalid},
    {"divisionByZero", u"5/0", true, kInvalid, kInvalid},
    {"divisionByAZeroSum", u"5/(2-2)", true, kInvalid, kInvalid},
    {"negativeResult", u"2-5", true, kInvalid, kInvalid},
    {"percentTwice", u"(5)%%", true, kInvalid, kInvalid},
    {"overflow", std::u16string(400, u'9') + u"*9", true, kInvalid, kInvalid},
    {"tooDeep", std::u16string(100, u'(') + u"1" + std::u16string(100, u')'), true, kInvalid, kInvalid},
    // Not calculations: the field's own rules hold.
    {"negativeNumber", u"-3", false, kInvalid, kInvalid},
    {"positiveNumber", u"+5", false, kInvalid, kInvalid},
    {"signs", u"--5", false, kInvalid, kInvalid},
    {"exponent", u"1e3", false, kInvalid, kInvalid},
    {"percentAlone", u"10%", false, kInvalid, kInvalid},
    {"plainNumber", u"12.5", false, kInvalid, kInvalid},
    {"operatorFirst", u"*2", false, kInvalid, kInvalid},
    {"letterInside", u"2*x5", false, kInvalid, kInvalid},
    {"currencySign", u"$2*50", false, kInvalid, kInvalid},
};

class AmountCalculation : public ::testing::TestWithParam<CalculationCase> {};

TEST_P(AmountCalculation, isRecognisedAndEvaluated) {
  const CalculationCase& c = GetParam();
  EXPECT_EQ(IsCalculation(c.text), c.calculation) << platform::ToUtf8(c.text);
  if (!c.calculation) return;
  // An empty optional equals only another empty one; numbers are compared without a tolerance.
  EXPECT_EQ(EvaluateCalculation(c.text, false), c.result);
  EXPECT_EQ(EvaluateCalculation(c.text, true), c.commaResult);
}

INSTANTIATE_TEST_SUITE_P(Texts, AmountCalculation, ::testing::ValuesIn(kCalculationCases),
                         testing_support::ParamName());

// The table cannot show this, since -0.0 == 0.0 holds; the sign bit tells them apart.
TEST(AmountCalculation, aZeroResultIsPositiveZero) {
  const std::optional<double> zero = EvaluateCalculation(u"0*-1", false);
  // Must stop the test when empty, because the next line dereferences the optional.
  ASSERT_TRUE(zero);
  EXPECT_FALSE(std::signbit(*zero));
}

// Thirty levels must work and the table's hundred must be refused, so the depth limit can move
// only between these two.
TEST(AmountCalculation, deepNestingWithinTheLimitIsEvaluated) {
  EXPECT_EQ(EvaluateCalculation(std::u16string(30, u'(') + u"2*3" + std::u16string(30, u')'), false), 6.0);
}

}  // namespace
}  // namespace conversion_test
