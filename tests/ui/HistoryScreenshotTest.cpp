// SPDX-License-Identifier: GPL-3.0-or-later
// The screenshot of the history window that the README shows: two lines over
// 64 working days, the readout on one of them, written to the build folder's
// "screenshots".
#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include "HistoryChartFixture.h"
#include "ui/history/HistoryWindow.h"

namespace {

using namespace testing_support;

TEST(HistoryScreenshot, theWindowOverSixtyFourWorkingDays) {
  history::HistoryWindow window(RealisticChart(), nullptr);
  Show(window);
  // The readout on a day in the middle, reached as a keyboard user does.
  auto* chart = window.findChild<QChartView*>();
  ASSERT_NE(chart, nullptr);
  QTest::keyClick(chart, Qt::Key_Home);
  for (int i = 0; i < 40; ++i) QTest::keyClick(chart, Qt::Key_Right);
  const QImage image = window.grab().toImage();
  const QString folder = QStringLiteral(TARVELO_SCREENSHOT_DIR);
  QDir().mkpath(folder);
  EXPECT_TRUE(image.save(folder + "/tarvelo-history.png"));
  EXPECT_EQ(image.size(), window.size() * window.devicePixelRatio());
}

}  // namespace
