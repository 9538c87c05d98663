// SPDX-License-Identifier: GPL-3.0-or-later
// Calculations and pasted prices in an amount field: what the field, the
// other two fields and the field's invalid mark show as the user types, and
// when the user finishes the edit.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "conversion/ConversionEngine.h"
#include "conversion/ConverterFixture.h"
#include "platform/text/Utf.h"
#include "support/ParamName.h"

namespace conversion_test {
namespace {

// The edit to a field, or the user finishing it (Enter, or leaving it).
constexpr std::u16string_view kFinish = u"\x01finish";

// The edit is the whole text the field holds after the change, not a single key, so typing 2*5
// takes three steps: 2, then 2*, then 2*5. It is a view that owns nothing, so it must point at
// text that outlives the table, as the literals below do.
struct Step {
  std::u16string_view edit;
  std::u16string shown;   // the field afterwards
  std::u16string others;  // both other fields afterwards
  bool marked;            // the field's invalid mark
};

// The steps run in order on one view, so what a step expects depends on those before it: 5/2
// leaves 2.5 in the other fields, and 5/0 then has to keep that 2.5 while it sets the mark.
struct SequenceCase {
  const char* name;
  std::vector<Step> steps;
  friend void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }
};

// Field 1 starts at 7, and so do the others at equal rates.
const SequenceCase kSequences[] = {
    {"calculationTypedThenFinished",
     {{u"2", u"2", u"2", false},
      {u"2*", u"2*", u"2", true},
      {u"2*5", u"2*5", u"10", false},
      {u"2*50", u"2*50", u"100", false},
      {kFinish, u"100", u"100", false}}},
    {"percentOfThePrecedingValue", {{u"200+10%", u"200+10%", u"220", false}, {kFinish, u"220", u"220", false}}},
    {"resultWithDecimals", {{u"10/3", u"10/3", u"3.33333", false}, {kFinish, u"3.33333", u"3.33333", false}}},
    {"zeroResultEmptiesTheOthers", {{u"2-2", u"2-2", u"", false}, {kFinish, u"0", u"", false}}},
    {"invalidStaysAsTypedAndMarked",
     {{u"(3", u"(3", u"7", true}, {kFinish, u"(3", u"7", true}, {u"(3)", u"(3)", u"3", false}}},
    {"divisionByZeroKeepsTheLastResult",
     {{u"5/2", u"5/2", u"2.5", false}, {u"5/0", u"5/0", u"2.5", true}, {kFinish, u"5/0", u"2.5", true}}},
    {"correctedToAPlainNumber", {{u"4+", u"4+", u"7", true}, {u"4", u"4", u"4", false}}},
    {"emptiedAfterAnInvalidOne", {{u"4+", u"4+", u"7", true}, {u"", u"", u"", false}}},
    {"plainNumberIsNotTouchedWhenFinished", {{u"12", u"12", u"12", false}, {kFinish, u"12", u"12", false}}},
    {"signBeforeANumberIsNoCalculation", {{u"-3", u"3", u"3", false}}},
    {"pastedPrice", {{u"$1,000", u"1000", u"1000", false}}},
    {"pastedGermanAmount", {{u"1.234,50", u"1234.50", u"1234.5", false}}},
    {"pastedPriceWithCode", {{u"USD 5", u"5", u"5", false}}},
};

class RecalculateWrittenForms : public WithConverter<::testing::TestWithParam<SequenceCase>> {};

TEST_P(RecalculateWrittenForms, fieldOthersAndMarkFollowEachStep) {
  StartWithEqualRates(view);
  for (const Step& step : GetParam().steps) {
    SCOPED_TRACE(platform::ToUtf8(step.edit));
    // The marker is compared by its characters, so no real edit may spell the same text; the
    // control character in front keeps the two apart.
    if (step.edit == kFinish) {
      CompleteCalculation(view, 1);
    } else {
      view.Type(1, step.edit);
    }
    EXPECT_EQ(view.Amount(1), step.shown);
    EXPECT_EQ(view.Amount(2), step.others);
    EXPECT_EQ(view.Amount(3), step.others);
    EXPECT_EQ(view.MarkedInvalid(1), step.marked);
    // Between edits the engine has to be armed again with no source field left over, after an
    // invalid text as well as a good one, or the next step would not be converted.
    EXPECT_TRUE(g_bRecalcReady);
    EXPECT_EQ(g_nRecalcSource, 0);
    // The engine's writes into the other fields send change notifications too. None of them may
    // lead to further calls on the view, or one edit would set off another conversion.
    EXPECT_FALSE(view.AnyCallFromAWriteNotification());
  }
}

INSTANTIATE_TEST_SUITE_P(Typed, RecalculateWrittenForms, ::testing::ValuesIn(kSequences), testing_support::ParamName());

class RecalculateCalculation : public WithConverter<> {};

TEST_F(RecalculateCalculation, theFieldIsNotWrittenWhileTyped) {
  StartWithEqualRates(view);
  view.ClearLog();
  view.Type(2, u"2*50");
  // The loop passes on an empty list as well, so the amounts below are what prove that a
  // conversion ran: 2*50 gave 100 in fields 1 and 3.
  for (const auto& call : view.Calls({Op::SetAmount, Op::PlaceCaret})) EXPECT_NE(call.k, 2);
  EXPECT_EQ(view.Amounts(), (std::array<std::u16string, 3>{u"100", u"2*50", u"100"}));
}

// (1+2)*4 gives 12, which is two characters long, so a caret at 2 stands behind the last digit.
TEST_F(RecalculateCalculation, theResultGoesInWithTheCaretAtItsEnd) {
  StartWithEqualRates(view);
  view.Type(3, u"(1+2)*4", 2);
  CompleteCalculation(view, 3);
  EXPECT_EQ(view.Amount(3), u"12");
  EXPECT_EQ(view.Caret(3), 2u);
  EXPECT_EQ(view.Amounts(), (std::array<std::u16string, 3>{u"12", u"12", u"12"}));
}

TEST_F(RecalculateCalculation, anotherFieldsConversionTakesTheMarkAway) {
  StartWithEqualRates(view);
  view.Type(1, u"2*");
  // The mark has to be there first, or its absence at the end would prove nothing. Typing 5 into
  // field 2 makes field 1 a target, so the unfinished 2* is overwritten with 5.
  ASSERT_TRUE(view.MarkedInvalid(1));
  view.Type(2, u"5");
  EXPECT_EQ(view.Amount(1), u"5");
  EXPECT_FALSE(view.MarkedInvalid(1));
}

TEST_F(RecalculateCalculation, nothingHappensWhenNotArmed) {
  StartWithEqualRates(view);
  view.Type(1, u"2*50");
  testing_support::DisarmEngine();
  // Clearing the log here leaves only what the finished edit does, and that must be nothing: the
  // field stays at 2*50 instead of becoming 100.
  view.ClearLog();
  CompleteCalculation(view, 1);
  EXPECT_TRUE(view.Log().empty());
  EXPECT_EQ(view.Amount(1), u"2*50");
}

}  // namespace
}  // namespace conversion_test
