// SPDX-License-Identifier: GPL-3.0-or-later
// What the amount fields show, as drawn in more than one widget style: a
// converted amount from its first digit, and at the window's opening size on
// a desktop, twelve digits whole.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>

#include "ConverterDlgFixture.h"
#include "conversion/ConversionEngine.h"
#include "platform/qt/support/ScopedStyle.h"
#include "ui/resources/ResourceIds.h"

namespace {

using namespace testing_support;

const QStringList kStyles = {"Fusion", "Windows"};

QImage Drawn(QLineEdit* field) { return field->grab().toImage(); }

// A line edit scrolls its text, as it is drawn, to show its caret.
QImage DrawnWithCaretAt(QLineEdit* field, qsizetype position) {
  field->setCursorPosition(static_cast<int>(position));
  return Drawn(field);
}

struct Shown {
  bool fromStart;  // as the program left it, the field shows its first character
  bool whole;      // the field has room for the whole text
};

// Read from the drawings of a field without focus (so no caret is drawn).
Shown WhatItShows(QLineEdit* field) {
  const int caret = field->cursorPosition();
  const QImage asLeft = Drawn(field);
  const QImage atEnd = DrawnWithCaretAt(field, field->text().size());
  const QImage atStart = DrawnWithCaretAt(field, 0);
  field->setCursorPosition(caret);
  return {asLeft == atStart, atEnd == atStart};
}

// The frame option a line edit draws itself with.
QStyleOptionFrame FrameOption(const QLineEdit* field) {
  QStyleOptionFrame option;
  option.initFrom(field);
  option.rect = field->contentsRect();
  option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  option.features = QStyleOptionFrame::None;
  return option;
}

class AmountDisplay : public ConverterDlgTest {
 protected:
  void SetUp() override {
    ConverterDlgTest::SetUp();
    Ship("default.xml", SmallList());
    for (const QString& style : kStyles) ASSERT_TRUE(QStyleFactory::keys().contains(style)) << style.toStdString();
  }
};

// An amount longer than any the fields are made for, so that what part of
// it they show is plain.
TEST_F(AmountDisplay, aConvertedAmountReadsFromItsFirstDigitInEveryStyle) {
  for (const QString& style : kStyles) {
    ScopedStyle scoped(style);
    RunDialog([&](CConverterDlg& dialog) {
      Pick(dialog, 1, 3);  // USD
      Pick(dialog, 2, 2);  // JPY, 100 to the dollar
      Pick(dialog, 3, 2);
      const std::string typed = "5913006255420000000000000000000000000000.0625542";
      TypeOver(dialog, 1, typed);
      AmountField(dialog, 1)->clearFocus();
      for (const int k : {2, 3}) {
        QLineEdit* field = AmountField(dialog, k);
        ASSERT_TRUE(field->text().startsWith("5913006255")) << field->text().toStdString();
        EXPECT_EQ(field->cursorPosition(), 0) << style.toStdString() << " field " << k;
        const Shown shown = WhatItShows(field);
        EXPECT_FALSE(shown.whole) << style.toStdString() << ": the field should be too narrow for the test";
        EXPECT_TRUE(shown.fromStart) << style.toStdString() << " field " << k;
      }
      // The field typed in was written back with the caret where the engine
      // put it, at the end.
      EXPECT_EQ(AmountField(dialog, 1)->cursorPosition(), typed.size()) << style.toStdString();
    });
  }
}

// The longest amounts written as a conversion writes them, in the
// locale's groups: those of fifteen characters of the widest digit, and
// everyday long ones of small units.
TEST_F(AmountDisplay, onADesktopTheWindowOpensWideEnoughForTheLongestAmountsInEveryStyle) {
  for (const QString& style : kStyles) {
    ScopedStyle scoped(style);
    DesktopScreen desktop;
    RunDialog([&](CConverterDlg& dialog) {
      const QSize opened = dialog.widget()->size();
      const QFontMetrics metrics(AmountField(dialog, 1)->font());
      QChar widest = u'9';
      for (char16_t d = u'8'; d >= u'0'; --d) {
        if (metrics.horizontalAdvance(QChar(d)) > metrics.horizontalAdvance(widest)) widest = QChar(d);
      }
      QStringList amounts{u"37144969.8851"_qs, u"0.000038536092"_qs, u"999999999999999"_qs};
      amounts << QString(15, widest) << QString(13, widest) + u'.' + widest;
      for (const QString& amount : amounts) {
        // Written as the engine writes a result, with no conversion of its own.
        g_bRecalcReady = false;
        for (int k = 1; k <= 3; ++k) dialog.SetAmountText(k, amount.toStdU16String());
        g_bRecalcReady = true;
        for (int k = 1; k <= 3; ++k) {
          QLineEdit* field = AmountField(dialog, k);
          // The style's own room for text, less the line edit's 2 pixels on
          // each side and a pixel for the caret.
          const QStyleOptionFrame option = FrameOption(field);
          const QRect room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
          EXPECT_GE(room.width() - 5, metrics.horizontalAdvance(field->text()))
              << style.toStdString() << " " << field->text().toStdString() << " in field " << k << " of a window "
              << opened.width() << " wide";
          EXPECT_TRUE(WhatItShows(field).whole) << style.toStdString() << " field " << k;
        }
      }
    });
  }
}

}  // namespace
