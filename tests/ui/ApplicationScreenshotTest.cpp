// SPDX-License-Identifier: GPL-3.0-or-later
// The application object running the main dialog, and the two screenshots of
// it that the README shows: on a desktop, at the size it opens with, and
// at its narrowest, one amount field a row. They are written to the build folder's "screenshots".
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ConverterDlgFixture.h"
#include "ui/CConverterApp.h"
#include "ui/resources/ResourceIds.h"

namespace {

using namespace testing_support;

// How many pixels of the area are close to white.
int WhitePixels(const QImage& image, const QRect& area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 200 && c.green() > 200 && c.blue() > 200) ++count;
    }
  }
  return count;
}

QImage Shoot(CConverterDlg& dialog, const QString& name) {
  QImage image = dialog.widget()->grab().toImage();
  const QString folder = QStringLiteral(TARVELO_SCREENSHOT_DIR);
  QDir().mkpath(folder);
  EXPECT_TRUE(image.save(folder + "/" + name)) << name.toStdString();
  return image;
}

void ExpectReadable(CConverterDlg& dialog, const QImage& image, const char* name) {
  // Black behind the controls, white code labels, light edit fields.
  EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::black)) << name;
  const QRect code = dialog.GetDlgItem(IDC_CODE1)->widget()->geometry();
  EXPECT_GT(WhitePixels(image, code), 10) << name;
  const QRect field = dialog.GetDlgItem(IDC_AMOUNT1)->widget()->geometry().adjusted(3, 3, -3, -3);
  EXPECT_GT(WhitePixels(image, field), field.width() * field.height() / 2) << name;
}

TEST_F(ConverterDlgTest, theApplicationRunsTheDialogOnceInItsColoursAndEndsWithIt) {
  ShipDefaultList();
  StartAfresh();
  DesktopScreen desktop;
  CConverterApp app;
  int runs = 0;
  QTimer::singleShot(0, [&] {
    ++runs;
    auto* dialog = dynamic_cast<CConverterDlg*>(app.MainWindow());
    ASSERT_NE(dialog, nullptr);
    const QPalette palette = dialog->widget()->palette();
    EXPECT_EQ(palette.color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(palette.color(QPalette::WindowText), QColor(Qt::white));

    for (int k = 1; k <= 3; ++k) {
      QComboBox* list = CurrencyListBox(*dialog, k);
      Pick(*dialog, k, list->findText(k == 1 ? "EUR" : k == 2 ? "GBP" : "USD", Qt::MatchStartsWith));
    }
    TypeOver(*dialog, 1, "100");
    dialog->GetDlgItem(IDC_AMOUNT1)->widget()->clearFocus();

    const QSize opened = dialog->widget()->size();
    const QImage portrait = Shoot(*dialog, "tarvelo-portrait.png");
    EXPECT_EQ(portrait.size(), opened);
    ExpectReadable(*dialog, portrait, "portrait");
    dialog->widget()->resize(1, opened.height());
    const QImage narrow = Shoot(*dialog, "tarvelo-narrow.png");
    EXPECT_EQ(narrow.size(), dialog->widget()->minimumSize());
    EXPECT_LT(narrow.width(), opened.width());
    ExpectReadable(*dialog, narrow, "narrow");

    QTest::mouseClick(dialog->widget()->findChild<QPushButton*>(QString::number(IDCANCEL)), Qt::LeftButton);
  });
  EXPECT_FALSE(app.StartApplication());
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(app.MainWindow(), nullptr);
  EXPECT_EQ(Saved(u"Amount"), u"100");
}

}  // namespace
