// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a user first sees it, on a real X server (ctest runs
// these on a private Xvfb of 1280 x 800 and 1024 x 600, at scale 1 and 2;
// elsewhere they are skipped), in four locales: the longest amounts and a
// last-update line of two dates drawn whole, read back from the drawn
// widgets, and the window with its soft keys on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextLayout>
#include <chrono>
#include <string>
#include <vector>

#include "AmountEntry.h"
#include "ConverterDlgFixture.h"
#include "conversion/ConversionEngine.h"
#include "ui/resources/ResourceIds.h"

namespace {

using namespace testing_support;

// Rates of 18 December 2026, the dong's of 29 September.
constexpr char kTwoDateList[] =
    "<date>18 December 2026</date>\n<version>0.7.4</version>\n"
    "<currency>\n<code><![CDATA[EUR]]></code>\n<name><![CDATA[Euro]]></name>\n<rate>0.95</rate>\n</currency>\n"
    "<currency>\n<code><![CDATA[JPY]]></code>\n<name><![CDATA[Yen]]></name>\n<rate>152.5</rate>\n</currency>\n"
    "<currency>\n<code><![CDATA[VND]]></code>\n<name><![CDATA[Dong]]></name>\n<rate>25950</rate>\n"
    "<asof>29 September 2026</asof>\n</currency>\n</list>\n";

// The columns of ink (pixels far from `ground`) in `area` of `image`: first
// and last, or (-1, -1) when there is none.
std::pair<int, int> InkColumns(const QImage& image, const QRect& area, QColor ground) {
  int first = -1;
  int last = -1;
  for (int x = area.left(); x <= area.right(); ++x) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.lightness() - ground.lightness()) > 96) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

// The lowest row of ink in `image`, or -1.
int LowestInkRow(const QImage& image, QColor ground) {
  for (int y = image.height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.width(); ++x) {
      if (std::abs(image.pixelColor(x, y).lightness() - ground.lightness()) > 96) return y;
    }
  }
  return -1;
}

// `text` drawn freely in `font`, black on white, wrapped at `width` (0: on
// one line), at the display's pixel ratio.
QImage FreelyDrawn(const QString& text, const QFont& font, int width, qreal ratio) {
  const QFontMetrics metrics(font);
  const QSize size(width > 0 ? width : metrics.horizontalAdvance(text) + 20, metrics.lineSpacing() * 12);
  QImage image(size * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(QPoint(width > 0 ? 0 : 10, 0), size), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
  return image;
}

// The field's drawn text has the width of the same text drawn freely, and
// ends inside the field's room for text.
void ExpectDrawnWhole(QLineEdit* field, const std::string& where) {
  const QImage drawn = field->grab().toImage();
  const qreal ratio = drawn.devicePixelRatio();
  QStyleOptionFrame option;
  option.initFrom(field);
  option.rect = field->rect();
  const QRect room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
  const QRect inside(room.topLeft() * ratio, room.size() * ratio);
  const auto [first, last] = InkColumns(drawn, inside, field->palette().color(QPalette::Base));
  const QImage free = FreelyDrawn(field->text(), field->font(), 0, ratio);
  const auto [freeFirst, freeLast] = InkColumns(free, free.rect(), Qt::white);
  ASSERT_GE(first, 0) << where;
  EXPECT_NEAR(last - first, freeLast - freeFirst, 2 * ratio) << where << ": " << field->text().toStdString();
  EXPECT_LT(last, inside.right() - ratio) << where << ": " << field->text().toStdString();
  EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()) + 5, room.width()) << where;
}

// The height of the label's text laid out at its width, as QLabel wraps it.
int LaidOutHeight(const QLabel& label) {
  QTextLayout layout(label.text(), label.font());
  QTextOption wrap;
  wrap.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(wrap);
  layout.beginLayout();
  qreal height = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(label.contentsRect().width());
    height += line.height();
  }
  layout.endLayout();
  return static_cast<int>(std::ceil(height));
}

void ExpectLineWhole(QLabel& label, const std::string& where) {
  EXPECT_LE(LaidOutHeight(label), label.contentsRect().height()) << where << ": " << label.text().toStdString();
  EXPECT_LE(label.heightForWidth(label.width()), label.height()) << where;
  // Drawn: its lowest ink where the same text, wrapped at the same width,
  // has it when nothing bounds it below.
  const QImage drawn = label.grab().toImage();
  const QImage free = FreelyDrawn(label.text(), label.font(), label.contentsRect().width(), drawn.devicePixelRatio());
  const int lowest = LowestInkRow(drawn, label.palette().color(QPalette::Window));
  EXPECT_NEAR(lowest, LowestInkRow(free, Qt::white), 2 * drawn.devicePixelRatio()) << where;
  EXPECT_LT(lowest, drawn.height() - 1) << where;
}

void ExpectOnScreen(const QWidget& widget, const QRect& screen, const std::string& where) {
  const QRect global(widget.mapToGlobal(QPoint(0, 0)), widget.size());
  EXPECT_TRUE(widget.isVisible()) << where;
  EXPECT_TRUE(screen.contains(global)) << where << " at " << global.x() << "," << global.y() << " " << global.width()
                                       << "x" << global.height();
}

class MainDialogOnScreen : public ConverterDlgTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
    if (!StartedUnder::Installed(GetParam())) GTEST_SKIP() << GetParam() << " is not installed";
    ConverterDlgTest::SetUp();
    Ship("default.xml", kTwoDateList);
    // The lists sort EUR, JPY, USD, VND: the dong, the euro and the yen.
    StoreSettings({u"3", u"0", u"1", u"1234.5"});
  }
  DesktopScreen desktop;
  ServicesScope clock{platform::InstalledServices().With(&platform::PlatformServices::today,
                                                         std::chrono::sys_days{std::chrono::year(2027) / 1 /
                                                                               3})};  // 96 days after the dong's date
};

TEST_P(MainDialogOnScreen, showsEveryAmountAndTheLastUpdateLineWholeWithItsSoftKeysOnScreen) {
  StartedUnder language(GetParam());
  RunDialog([&](CConverterDlg& dialog) {
    QWidget* window = dialog.widget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::processEvents();
    const QRect area = window->screen()->availableGeometry();
    const std::string where = std::string(GetParam()) + " on " + std::to_string(area.width()) + "x" +
                              std::to_string(area.height()) + " at " + std::to_string(window->devicePixelRatioF());

    EXPECT_TRUE(area.contains(window->frameGeometry())) << where;
    for (const int key : {IDM_MENU, IDCANCEL}) {
      ExpectOnScreen(*window->findChild<QPushButton*>(QString::number(key)), area, where + " soft key");
    }

    auto* line = window->findChild<QLabel*>(QString::number(IDC_LAST_UPDATE));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->text().contains("VND") && line->text().contains("96")) << line->text().toStdString();
    ExpectLineWhole(*line, where);
    // Inside its group box, and no large empty area below that.
    const QWidget* group = window->findChild<QGroupBox*>(QString::number(IDC_CURRENCIES_GROUP));
    EXPECT_TRUE(group->geometry().contains(line->geometry())) << where;
    const QWidget* client = line->parentWidget();
    EXPECT_LE(group->geometry().bottom(), client->height()) << where;
    EXPECT_LT(client->height() - group->geometry().bottom(), line->fontMetrics().height()) << where;

    // Everyday long ones of small units, the smallest result's many
    // decimals, and fifteen characters of the widest digits, in the
    // engine's form.
    std::vector<std::u16string> amounts{u"37144969.8851", u"0.0000385388", u"0.000000000176133"};
    for (const char16_t digit : {u'0', u'8', u'9'}) {
      amounts.emplace_back(15, digit);
      amounts.push_back(std::u16string(13, digit) + u'.' + digit);
      amounts.push_back(u"0." + std::u16string(15, digit));
    }
    AmountField(dialog, 1)->clearFocus();
    CurrencyListBox(dialog, 1)->setFocus();
    for (const std::u16string& amount : amounts) {
      // Written as the engine writes results, without converting.
      g_bRecalcReady = false;
      for (int k = 1; k <= 3; ++k) {
        dialog.SetAmountText(k, amount);
      }
      g_bRecalcReady = true;
      QApplication::processEvents();
      for (int k = 1; k <= 3; ++k) ExpectDrawnWhole(AmountField(dialog, k), where + " field " + std::to_string(k));
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Locales, MainDialogOnScreen,
                         ::testing::Values("C.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& row) {
                           return QString(row.param).section(u'.', 0, 0).toStdString();
                         });

}  // namespace
