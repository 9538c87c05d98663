// SPDX-License-Identifier: GPL-3.0-or-later
// The exact amounts behind the fields the engine wrote: picks made again,
// picks undone and a restart leave every field as it was, while a field the
// user edits is read from its text.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "conversion/ConversionEngine.h"
#include "conversion/ConverterFixture.h"
#include "conversion/KeptAmount.h"
#include "data/CurrencyTable.h"
#include "support/ParamName.h"

namespace conversion_test {
namespace {

using Fields = std::array<std::u16string, 3>;

// Units of very different worth, at the shipped list's rates.
void LoadRates() {
  testing_support::LoadCurrencyRecords({{"VND", "Dong", "25947.8"},
                                        {"IRR", "Iranian Rial", "1375000"},
                                        {"JPY", "Yen", "157.477"},
                                        {"KWD", "Kuwaiti Dinar", "0.308712"},
                                        {"XAU", "Gold", "0.000242183"}});
}

struct PickStep {
  int k;
  std::u16string_view code;
};

struct RoundTripCase {
  const char* name;
  std::array<std::u16string_view, 3> codes;
  std::u16string_view amount;  // typed into field 1
  std::vector<PickStep> picks;
  friend void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }
};

const RoundTripCase kRoundTrips[] = {
    {"sameCurrencyAgain", {u"VND", u"USD", u"JPY"}, u"1000", {{2, u"USD"}}},
    {"sameCurrencyAgainInEveryList", {u"VND", u"USD", u"JPY"}, u"25000", {{2, u"USD"}, {3, u"JPY"}, {1, u"VND"}}},
    {"pickAndItsReverse", {u"VND", u"USD", u"JPY"}, u"1000", {{2, u"IRR"}, {2, u"USD"}}},
    {"reverseOfAFieldThatWasWritten", {u"VND", u"USD", u"JPY"}, u"1000", {{3, u"KWD"}, {3, u"JPY"}}},
    {"picksAndReversesInEveryList",
     {u"IRR", u"XAU", u"KWD"},
     u"123456",
     {{2, u"USD"}, {2, u"XAU"}, {3, u"VND"}, {3, u"KWD"}, {1, u"JPY"}, {1, u"IRR"}, {2, u"XAU"}}},
    {"typedDecimalsBeyondFiveStay", {u"KWD", u"VND", u"XAU"}, u"12.345678", {{2, u"VND"}, {3, u"XAU"}}},
};

class RecalculateRoundTrips : public WithConverter<::testing::TestWithParam<RoundTripCase>> {};

TEST_P(RecalculateRoundTrips, leaveEveryFieldAsItWas) {
  const auto& c = GetParam();
  LoadRates();
  testing_support::StartConverter(view, c.codes, c.amount);
  const Fields before = view.Amounts();
  for (const PickStep& step : c.picks) view.Pick(step.k, view.PositionOf(step.k, step.code));
  EXPECT_EQ(view.Amounts(), before);
}

INSTANTIATE_TEST_SUITE_P(Picks, RecalculateRoundTrips, ::testing::ValuesIn(kRoundTrips), testing_support::ParamName());

class ExactAmountsBehindFields : public WithConverter<> {
 protected:
  void SetUp() override {
    WithConverter::SetUp();
    LoadRates();
    testing_support::StartConverter(view, {u"VND", u"USD", u"JPY"}, u"1000");
  }
  std::size_t Row(std::u16string_view code) const { return *g_currencyTable.FindCode(code); }
};

TEST_F(ExactAmountsBehindFields, aPickConvertsFromTheAmountBehindTheWrittenText) {
  ASSERT_EQ(view.Amount(2), u"0.0385389");
  // From the text alone, 1000 VND would come back as 999.99967.
  ASSERT_NE(FormatAmount(u"0.0385389", Row(u"USD"), Row(u"VND")), u"1000");
  view.Pick(2, view.PositionOf(2, u"KWD"));
  view.Pick(2, view.PositionOf(2, u"USD"));
  EXPECT_EQ(view.Amount(1), u"1000");
}

TEST_F(ExactAmountsBehindFields, aFieldTheUserEditsIsReadFromItsText) {
  view.Type(2, u"0.03853");
  view.Type(2, u"0.038538");
  view.Type(2, u"0.0385389");  // the text written before, typed back
  EXPECT_EQ(view.Amount(1), FormatAmount(u"0.0385389", Row(u"USD"), Row(u"VND")));
  EXPECT_EQ(view.Amount(3), FormatAmount(u"0.0385389", Row(u"USD"), Row(u"JPY")));
}

TEST_F(ExactAmountsBehindFields, aCompletedCalculationConvertsFromItsValue) {
  view.Type(2, u"1/3");
  const Fields whileTyped = view.Amounts();
  CompleteCalculation(view, 2);
  EXPECT_EQ(view.Amount(2), u"0.33333");
  EXPECT_EQ(view.Amount(1), whileTyped[0]);
  EXPECT_EQ(view.Amount(3), whileTyped[2]);
  EXPECT_NE(view.Amount(1), FormatAmount(u"0.33333", Row(u"USD"), Row(u"VND")));
}

// What is kept at exit, and what a start on it shows.
struct KeptCase {
  const char* name;
  int source;  // the field typed into
  std::u16string_view typed;
  bool keptInFull;  // the kept text is the exact amount, not the field's text
  friend void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }
};

const KeptCase kKeptCases[] = {
    {"typedIntoField1", 1, u"1000", false},
    {"typedWithManyDecimals", 1, u"12.345678901", false},
    {"writtenAndRounded", 3, u"7", true},
    {"writtenAndExact", 2, u"1", false},  // 25947.8 dong, as the rate reads
};

class KeptAmounts : public WithConverter<::testing::TestWithParam<KeptCase>> {};

TEST_P(KeptAmounts, startTheFieldsAsTheyWereLeft) {
  const auto& c = GetParam();
  LoadRates();
  testing_support::StartConverter(view, {u"VND", u"USD", u"JPY"}, u"1");
  view.Type(c.source, c.typed);
  const Fields before = view.Amounts();

  const std::u16string kept = AmountToKeep(view, 1);
  EXPECT_EQ(kept != before[0], c.keptInFull) << "kept " << std::string(kept.begin(), kept.end());

  testing_support::TestConverterView restarted;
  const StartAmount start = StartAmountOf(kept);
  if (start.exact) restarted.WrittenAmounts().Note(1, start.text, *start.exact);
  testing_support::StartConverter(restarted, {u"VND", u"USD", u"JPY"}, start.text);
  EXPECT_EQ(restarted.Amounts(), before);
}

INSTANTIATE_TEST_SUITE_P(Exit, KeptAmounts, ::testing::ValuesIn(kKeptCases), testing_support::ParamName());

}  // namespace
}  // namespace conversion_test
