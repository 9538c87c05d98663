// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window opens on the screen it is given. ctest runs these
// once more on a 1280 x 800 screen at twice the scale (640 x 400 for the
// window, less than it asks for) and on a screen smaller than the window's
// minimum (tests/fixtures/screens, see CMakeLists.txt).
#include <gtest/gtest.h>

#include <QScreen>
#include <QWidget>

#include "ConverterDlgFixture.h"

namespace {

using namespace testing_support;

class OpeningPlacement : public ConverterDlgTest {
 protected:
  void SetUp() override {
    ConverterDlgTest::SetUp();
    ShipDefaultList();
  }
  DesktopScreen desktop;
};

// Inside the available area and centred in it, shrunk to it where the
// window's minimum allows; where the minimum is larger, from the area's
// top-left corner on, so that the caption and the first controls show.
TEST_F(OpeningPlacement, theWindowOpensInsideTheScreensAvailableArea) {
  RunDialog([&](CConverterDlg& dialog) {
    const QWidget* window = dialog.widget();
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QSize minimum = window->minimumSize() + (frame.size() - window->size());
    const struct {
      const char* side;
      int areaStart, areaLength, start, length, least;
    } sides[] = {
        {"across", area.x(), area.width(), frame.x(), frame.width(), minimum.width()},
        {"down", area.y(), area.height(), frame.y(), frame.height(), minimum.height()},
    };
    for (const auto& s : sides) {
      const std::string where = std::string(s.side) + " on a screen area of " + std::to_string(area.width()) + "x" +
                                std::to_string(area.height());
      EXPECT_GE(s.length, s.least) << where;
      if (s.least > s.areaLength) {
        EXPECT_EQ(s.start, s.areaStart) << where;
        continue;
      }
      EXPECT_GE(s.start, s.areaStart) << where;
      EXPECT_LE(s.start + s.length, s.areaStart + s.areaLength) << where;
      const int before = s.start - s.areaStart;
      const int after = s.areaStart + s.areaLength - s.start - s.length;
      EXPECT_LE(std::abs(before - after), 1) << where << ": centred";
    }
  });
}

}  // namespace
