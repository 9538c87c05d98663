// SPDX-License-Identifier: GPL-3.0-or-later
// A text pasted over an amount field at once: it converts as typing it
// would have left it, and what cannot be read is marked, with no result of
// the amount before it left standing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "conversion/ConversionEngine.h"
#include "conversion/ConverterFixture.h"
#include "support/ParamName.h"

namespace conversion_test {
namespace {

struct PasteCase {
  const char* name;
  int k;  // the field pasted into
  std::u16string pasted;
  std::u16string shown;   // the field afterwards
  std::u16string others;  // both other fields afterwards
  bool marked;
  friend void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }
};

// Every field starts at 7, at equal rates.
const PasteCase kPastes[] = {
    {"trailingPoint", 1, u"1250.", u"1250.", u"1250", false},
    {"trailingPointIntoAWrittenField", 2, u"1250.", u"1250.", u"1250", false},
    {"swissWholeAmount", 1, u"CHF 1'250.\u2013", u"1250.", u"1250", false},
    {"secondPointDropped", 3, u"1.5.", u"1.5", u"1.5", false},
    {"pointAfterZero", 1, u"0.", u"0.", u"", false},
    {"digitAfterALeadingZeroCut", 1, u"05", u"0", u"", false},
    {"threeCharactersWithLeadingZeros", 1, u"005", u"005", u"5", false},
    {"letterBeforeTheNumber", 2, u"x5", u"5", u"5", false},
    {"letterInsideTheNumber", 1, u"5a5", u"55", u"55", false},
    {"priceWithALeadingZero", 1, u"$05", u"0", u"", false},
    {"price", 1, u"$1,000", u"1000", u"1000", false},
    {"calculation", 1, u"2*50", u"2*50", u"100", false},
    {"incompleteCalculation", 1, u"2*", u"2*", u"", true},
    {"noDigit", 1, u"hello", u"hello", u"", true},
    {"pointsOnly", 2, u"..", u"..", u"", true},
};

class RecalculatePaste : public WithConverter<::testing::TestWithParam<PasteCase>> {};

TEST_P(RecalculatePaste, convertsAsTypedOrMarksTheField) {
  const auto& c = GetParam();
  StartWithEqualRates(view);
  view.Paste(c.k, c.pasted);
  EXPECT_EQ(view.Amount(c.k), c.shown);
  for (int j = 1; j <= 3; ++j) {
    if (j != c.k) {
      EXPECT_EQ(view.Amount(j), c.others) << "field " << j;
    }
  }
  EXPECT_EQ(view.MarkedInvalid(c.k), c.marked);
}

INSTANTIATE_TEST_SUITE_P(Pastes, RecalculatePaste, ::testing::ValuesIn(kPastes), testing_support::ParamName());

class RecalculatePasteThenType : public WithConverter<> {};

TEST_F(RecalculatePasteThenType, aMarkedPasteGivesWayToTheNextKeystroke) {
  StartWithEqualRates(view);
  view.Paste(1, u"hello");
  view.Type(1, u"4");  // typed over it
  EXPECT_EQ(view.Amounts(), (std::array<std::u16string, 3>{u"4", u"4", u"4"}));
  EXPECT_FALSE(view.MarkedInvalid(1));
}

TEST_F(RecalculatePasteThenType, aTypedTrailingPointStillLeavesTheOthers) {
  StartWithEqualRates(view);
  view.Type(1, u"7.");
  EXPECT_EQ(view.Amounts(), (std::array<std::u16string, 3>{u"7.", u"7", u"7"}));
}

}  // namespace
}  // namespace conversion_test
