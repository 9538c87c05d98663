// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// value * numerator / denominator, rounded half away from zero, without
// overflow for any 32-bit operands.
int MulDiv(int value, int numerator, int denominator);

// What a dialog unit is worth on a display: four horizontal units are 6 pixels
// at 96 pixels per logical inch, eight vertical units are the height of the
// dialog's font; both grow with the density (the font height is measured at
// it).
struct DialogUnitScale {
  int logPixelsX = 96;
  int fontHeight = 12;  // pixels
};

int HorizontalUnitsToPixels(int units, const DialogUnitScale& scale);
int VerticalUnitsToPixels(int units, const DialogUnitScale& scale);

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Converts the edges, not the size, so that rectangles that touch in units
// touch in pixels too.
PixelRect DialogRectToPixels(int x, int y, int cx, int cy, const DialogUnitScale& scale);

}  // namespace platform
