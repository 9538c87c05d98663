// SPDX-License-Identifier: GPL-3.0-or-later
// Prices, grouped amounts and calculations typed or pasted into the real
// dialog under English, German and French locales; Enter and leaving the
// field; the invalid mark.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QTest>

#include "AmountEntry.h"

namespace {

using namespace testing_support;

// Read the same wherever "," is not the decimal mark or is.
const std::vector<Entry> kAnywhere = {
    {"pasted", "€ 99.90", "99.90", "49.95"},
    {"pasted", "99.90 EUR", "99.90", "49.95"},
    {"pasted", "USD 5", "5", "2.5"},
    {"pasted", "1.234,50", "1234.50", "617.25"},
    {"pasted", "1,234.50", "1234.50", "617.25"},
    {"pasted", "1 234,50", "1234.50", "617.25"},
    {"pasted", "1\u202F234,50\u00A0€", "1234.50", "617.25"},
    {"pasted", "1'234.50", "1234.50", "617.25"},
    {"pasted", "2*50", "2*50", "50"},
    {"typed", "2*50", "2*50", "50"},
    {"typed", "200+10%", "200+10%", "110"},
    {"typed", "12.5", "12.5", "6.25"},  // plain numbers as ever
    {"typed", "1e3", "13", "6.5"},
    {"typed", "-3", "3", "1.5"},
};

class AmountForms : public AmountEntryTest {
 protected:
  // The rows come in by value, so the shared ones can be put in front of this copy without
  // touching the caller's. Expect then goes through a single list per locale: first the forms read
  // alike under the four locales used here, then those whose reading turns on the comma.
  void ExpectUnder(const char* locale, std::vector<Entry> ownRows) {
    ownRows.insert(ownRows.begin(), kAnywhere.begin(), kAnywhere.end());
    Expect(locale, ownRows);
  }
};

// A comma is dropped here even where it does not stand before three digits: "1,5" becomes 15,
// which is 7.5 euros, and "2,5*2" becomes 25*2 = 50, which is 25 euros.
TEST_F(AmountForms, whereACommaGroupsDigits) {
  for (const char* locale : {"C", "en_US.UTF-8"}) {
    ExpectUnder(locale, {
                            {"pasted", "$1,000", "1000", "500"},
                            {"typed", "$1,000", "1000", "500"},
                            {"pasted", "1,5", "15", "7.5"},
                            {"typed", "2,5*2", "25*2", "25"},
                        });
  }
}

// The same texts as in the test above, read the other way: "$1,000" is one dollar with three
// decimals, hence 0.5 euros, and the typed zeros stay in field 1. The expected texts are in the
// engine's form with a point, although the fields themselves show a comma under these locales.
TEST_F(AmountForms, whereACommaIsTheDecimalMark) {
  for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
    ExpectUnder(locale, {
                            {"pasted", "$1,000", "1.000", "0.5"},
                            {"typed", "$1,000", "1.000", "0.5"},
                            {"pasted", "1,5", "1.5", "0.75"},
                            {"typed", "2,5*2", "2.5*2", "2.5"},
                        });
  }
}

class AmountCalculationInTheDialog : public AmountEntryTest {};

TEST_F(AmountCalculationInTheDialog, aPastedPriceConvertsAndACalculationGivesWayToItsResultOnEnter) {
  RunDialog([&](CConverterDlg& dialog) {
    Pick(dialog, 1, 3);  // USD
    Pick(dialog, 2, 0);  // EUR, 0.5 to the dollar
    // The last two members stay empty because the expected fields are checked by the lines that
    // follow.
    Enter(dialog, {"pasted", "$1,000", "", ""});
    EXPECT_EQ(AmountField(dialog, 1)->text(), "1000");
    EXPECT_EQ(AmountField(dialog, 2)->text(), "500");

    // The calculation stays as typed while field 2 already shows its result converted: 2*50 is 100
    // dollars, 50 euros.
    TypeOver(dialog, 1, "2*50");
    EXPECT_EQ(AmountField(dialog, 1)->text(), "2*50");
    EXPECT_EQ(AmountField(dialog, 2)->text(), "50");
    // Enter puts 100 in place of 2*50. The value is the same, so field 2 must not move.
    PressKey(dialog, Qt::Key_Return, Qt::NoModifier, AmountField(dialog, 1));
    EXPECT_EQ(AmountField(dialog, 1)->text(), "100");
    EXPECT_EQ(AmountField(dialog, 2)->text(), "50");
    EXPECT_TRUE(dialog.widget()->isVisible()) << "Enter does not close the dialog";
  });
}

TEST_F(AmountCalculationInTheDialog, leavingTheFieldPutsTheResultInItsPlace) {
  RunDialog([&](CConverterDlg& dialog) {
    Pick(dialog, 1, 3);
    Pick(dialog, 2, 0);
    TypeOver(dialog, 1, "3*3");
    PressKey(dialog, Qt::Key_Tab, Qt::NoModifier, AmountField(dialog, 1));
    // Shows that Tab really took the focus away; otherwise the result in field 1 could not be put
    // down to leaving it.
    EXPECT_NE(QApplication::focusWidget(), AmountField(dialog, 1));
    EXPECT_EQ(AmountField(dialog, 1)->text(), "9");
    EXPECT_EQ(AmountField(dialog, 2)->text(), "4.5");
  });
}

TEST_F(AmountCalculationInTheDialog, anIncompleteCalculationIsMarkedUntilCorrected) {
  RunDialog([&](CConverterDlg& dialog) {
    Pick(dialog, 1, 3);
    Pick(dialog, 2, 0);
    QLineEdit* field = AmountField(dialog, 1);
    // Colour and description are taken before anything is typed, so the mark is judged as a change
    // from them and not against fixed values that depend on the style.
    const QColor plain = field->palette().color(QPalette::Base);
    const QString description = field->accessibleDescription();

    // The 4 alone is a complete amount and gives 2 euros; the "*" after it makes the text
    // incomplete, and field 2 stays at 2.
    TypeOver(dialog, 1, "4*");
    EXPECT_EQ(AmountField(dialog, 2)->text(), "2") << "the other fields keep the last complete value";
    EXPECT_NE(field->palette().color(QPalette::Base), plain);
    EXPECT_EQ(field->accessibleDescription(), description + ", invalid amount");
    PressKey(dialog, Qt::Key_Return, Qt::NoModifier, field);
    EXPECT_EQ(field->text(), "4*") << "Enter leaves an invalid calculation as typed";

    // The key is added to the text that Enter left alone, giving 4*2 = 8 dollars, 4 euros.
    // Completing the calculation has to undo both signs of the mark, the colour and the
    // description.
    QTest::keyClicks(field, "2");
    EXPECT_EQ(AmountField(dialog, 2)->text(), "4");
    EXPECT_EQ(field->palette().color(QPalette::Base), plain);
    EXPECT_EQ(field->accessibleDescription(), description);

    TypeOver(dialog, 1, "(");
    // An assertion that ends the test, since the last check would prove nothing if the field were
    // not marked at this point.
    ASSERT_NE(field->palette().color(QPalette::Base), plain);
    // Typing into field 2 converts the other way: 3 euros at 0.5 to the dollar are 6 dollars,
    // which replace the "(" in field 1.
    TypeOver(dialog, 2, "3");
    EXPECT_EQ(field->text(), "6");
    EXPECT_EQ(field->palette().color(QPalette::Base), plain) << "a conversion into the field takes the mark away";
  });
}

}  // namespace
