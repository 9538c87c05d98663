// SPDX-License-Identifier: GPL-3.0-or-later
// A "," typed or pasted into an amount field: the decimal separator where the
// user's locale writes decimals with a comma, a stray character elsewhere.
// The fields show the amounts in the locale's form.
#include <gtest/gtest.h>

#include "AmountEntry.h"

namespace {

using namespace testing_support;

class DecimalComma : public AmountEntryTest {};

TEST_F(DecimalComma, inAGermanLocaleACommaTypedOrPastedIsTheDecimalPoint) {
  Expect("de_DE.UTF-8", {
                            {"typed", "1,5", "1.5", "0.75"},
                            {"pasted", "2,5", "2.5", "1.25"},
                            {"typed", "3.5", "3.5", "1.75"},  // the point still works
                            {"typed", ",5", "0.5", "0.25"},
                        });
}

TEST_F(DecimalComma, elsewhereACommaStaysACharacterThatIsStripped) {
  for (const char* locale : {"C", "en_US.UTF-8"}) {
    Expect(locale, {
                       {"typed", "1,5", "15", "7.5"},
                       {"pasted", "1,234.5", "1234.5", "617.25"},
                   });
  }
}

// The settings keep the engine's own form, whatever the user's locale, and
// the next start shows it in the locale's.
TEST_F(DecimalComma, theAmountIsSavedWithAPointAndShownWithAComma) {
  StartedUnder started("de_DE.UTF-8");
  RunDialog([&](CConverterDlg& dialog) { TypeOver(dialog, 1, "12,5"); });
  EXPECT_EQ(Saved(u"Amount"), u"12.5");
  RunDialog([&](CConverterDlg& dialog) { EXPECT_EQ(AmountField(dialog, 1)->text(), "12,5"); });
}

}  // namespace
