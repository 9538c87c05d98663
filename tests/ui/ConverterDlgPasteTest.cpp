// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting into an amount field of the real dialog: whatever typing would
// convert, a paste converts; what it cannot read, and what is too long for
// the field, is marked, and no result of the amount before it is left as if
// it still held.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "AmountEntry.h"
#include "platform/qt/ControlWidgets.h"

namespace {

using namespace testing_support;

bool Marked(CConverterDlg& dialog, int k) {
  const auto* field = qobject_cast<platform::EditField*>(AmountField(dialog, k));
  return field != nullptr && field->InvalidMarked();
}

class ConverterDlgPaste : public AmountEntryTest {};

TEST_F(ConverterDlgPaste, convertsWhatTypingWouldConvert) {
  for (const char* locale : {"C", "de_DE.UTF-8"}) {
    Expect(locale, {
                       {"pasted", "7", "7", "3.5"},
                       {"pasted", "1250.", "1250.", "625"},
                       {"pasted", "7", "7", "3.5"},
                       {"pasted", "CHF 1'250.\u2013", "1250.", "625"},
                       {"pasted", "1.5.", "1.5", "0.75"},
                   });
  }
}

TEST_F(ConverterDlgPaste, whatItCannotReadIsMarkedAndTheOthersEmptied) {
  RunDialog([&](CConverterDlg& dialog) {
    Pick(dialog, 1, 3);  // USD
    Pick(dialog, 2, 0);  // EUR, 0.5 to the dollar
    for (const char* unreadable : {"hello", "2*", "--"}) {
      Enter(dialog, {"pasted", "7", "", ""});
      ASSERT_EQ(AmountField(dialog, 2)->text(), "3.5");
      Enter(dialog, {"pasted", unreadable, "", ""});
      EXPECT_EQ(AmountField(dialog, 1)->text(), unreadable);
      EXPECT_TRUE(Marked(dialog, 1)) << unreadable;
      EXPECT_EQ(AmountField(dialog, 2)->text(), "") << unreadable;
      EXPECT_EQ(AmountField(dialog, 3)->text(), "") << unreadable;
    }
    TypeOver(dialog, 1, "4");
    EXPECT_FALSE(Marked(dialog, 1));
    EXPECT_EQ(AmountField(dialog, 2)->text(), "2");
  });
}

TEST_F(ConverterDlgPaste, aPasteLongerThanTheFieldTakesIsRefusedAndMarked) {
  constexpr int kLongest = platform::EditField::kLongestText;
  RunDialog([&](CConverterDlg& dialog) {
    Pick(dialog, 1, 3);  // USD
    Pick(dialog, 2, 0);  // EUR
    Enter(dialog, {"pasted", "7", "", ""});
    QLineEdit* field = AmountField(dialog, 1);

    Enter(dialog, {"pasted", QString(kLongest + 1, u'1').toUtf8().constData(), "", ""});
    EXPECT_EQ(field->text(), "7") << "not cut to fit";
    EXPECT_TRUE(Marked(dialog, 1));
    EXPECT_EQ(AmountField(dialog, 2)->text(), "3.5");

    // As long as the field takes: converted.
    const QString longest = "1." + QString(kLongest - 2, u'5');
    Enter(dialog, {"pasted", longest.toUtf8().constData(), "", ""});
    EXPECT_EQ(field->text(), longest);
    EXPECT_FALSE(Marked(dialog, 1));
    EXPECT_EQ(AmountField(dialog, 2)->text(), "0.77778");

    // A keystroke past the limit is ignored, as a full field ignores it.
    field->end(false);
    QTest::keyClick(field, Qt::Key_5);
    EXPECT_EQ(field->text(), longest);
    EXPECT_FALSE(Marked(dialog, 1));
  });
}

}  // namespace
