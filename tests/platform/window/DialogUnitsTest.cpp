// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/DialogUnits.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using platform::DialogRectToPixels;
using platform::DialogUnitScale;
using platform::PixelRect;

// Pins the arithmetic that turns dialog units into pixels, from the rounding division up to whole
// rectangles. A DialogUnitScale pairs the horizontal density with the font height, and each axis
// uses only its own half. The rectangle test builds on the rounding that the earlier tests fix.
TEST(DialogUnits, mulDivRoundsHalfAwayFromZero) {
  const struct {
    int value, numerator, denominator, expected;
  } cases[] = {
      {137, 576, 384, 206},                            // 205.5
      {-10, 576, 384, -15}, {-1, 3, 2, -2},            // -1.5
      {5, 1, 3, 2},         {INT_MAX, 2, 2, INT_MAX},  // no overflow in between
      {7, 1, 0, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::MulDiv(c.value, c.numerator, c.denominator), c.expected)
        << c.value << " * " << c.numerator << " / " << c.denominator;
  }
}

TEST(DialogUnits, fourHorizontalUnitsAreSixPixelsAt96AndScaleWithDensity) {
  // A unit is density / 64 pixels, rounded: at 120, 4 units make 7.5 and so 8.
  const struct {
    int logPixelsX, units, pixels;
  } cases[] = {
      {96, 4, 6}, {96, 6, 9}, {96, 44, 66}, {96, 50, 75}, {192, 6, 18}, {128, 6, 12}, {120, 4, 8},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::HorizontalUnitsToPixels(c.units, DialogUnitScale{c.logPixelsX, 12}), c.pixels)
        << c.units << " units at " << c.logPixelsX;
  }
}

TEST(DialogUnits, eightVerticalUnitsAreTheFontHeight) {
  EXPECT_EQ(platform::VerticalUnitsToPixels(8, DialogUnitScale{96, 13}), 13);
  EXPECT_EQ(platform::VerticalUnitsToPixels(12, DialogUnitScale{96, 13}), 20);  // 19.5
  EXPECT_EQ(platform::VerticalUnitsToPixels(12, DialogUnitScale{192, 26}), 39);
}

TEST(DialogUnits, rectanglesConvertTheirEdgesSoNeighboursStillTouch) {
  const DialogUnitScale scale{96, 13};
  // 1 unit is 1.5 pixels: a 1-unit control at x = 1 and its neighbour at 2.
  const PixelRect first = DialogRectToPixels(1, 1, 1, 1, scale);
  // The edges are rounded and the width is their difference: first runs from 1.5, so 2, to 3. A
  // width rounded alone would be 2 and reach 4, over second.
  const PixelRect second = DialogRectToPixels(2, 2, 1, 1, scale);
  EXPECT_EQ(first.x + first.width, second.x);
  EXPECT_EQ(first.y + first.height, second.y);
  // The first amount field of the main dialog: x 6..44 units.
  EXPECT_EQ(DialogRectToPixels(6, 17, 38, 12, scale), (PixelRect{9, 28, 57, 19}));
}

}  // namespace
