// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/DialogUnits.h"

#include <cstdint>
#include <cstdlib>

namespace platform {

// Scales dialog units to pixels through one shared rounded division. It divides 64-bit magnitudes
// and restores the sign last: -5 * 1 / 2 becomes (5 + 1) / 2 = 3, then -3. A zero denominator
// yields -1.
int MulDiv(int value, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
  const std::int64_t magnitude = (std::llabs(product) + std::llabs(denominator) / 2) / std::llabs(denominator);
  const bool negative = (product < 0) != (denominator < 0);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

int HorizontalUnitsToPixels(int units, const DialogUnitScale& scale) {
  return MulDiv(units, 6 * scale.logPixelsX, 4 * 96);
}

int VerticalUnitsToPixels(int units, const DialogUnitScale& scale) { return MulDiv(units, scale.fontHeight, 8); }

PixelRect DialogRectToPixels(int x, int y, int cx, int cy, const DialogUnitScale& scale) {
  const int left = HorizontalUnitsToPixels(x, scale);
  const int top = VerticalUnitsToPixels(y, scale);
  // At 96 pixels per inch, x = 1 and cx = 1 give edges 2 and 3, so width 1, though one unit alone
  // converts to 2.
  const int right = HorizontalUnitsToPixels(x + cx, scale);
  const int bottom = VerticalUnitsToPixels(y + cy, scale);
  return {left, top, right - left, bottom - top};
}

}  // namespace platform
