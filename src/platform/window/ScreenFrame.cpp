// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/ScreenFrame.h"

namespace platform {

// Picks the height by screen shape, then density: 480 x 800 at 192 gives 52, 320 x 480 gives 26.
int TaskBarHeight(int screenWidth, int screenHeight, const std::function<int()>& logPixelsX) {
  if (screenWidth >= 480 && screenHeight >= 480) return logPixelsX() == 192 ? 52 : 26;
  if (screenWidth == 320 && screenHeight == 320) return logPixelsX() == 128 ? 35 : 26;
  return 26;
}

}  // namespace platform
