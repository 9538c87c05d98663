// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace platform {

// The height of the device's title bar above a full-screen dialog's client
// area: 26 pixels, except 52 on a screen of 480 x 480 or more at 192 pixels per
// logical inch and 35 on a 320 x 320 screen at 128. The density is asked for
// only on those two screen shapes, so `logPixelsX` runs at most once.
//
// The layout uses it to turn captured window rectangles into client
// positions, and window rectangles are reported with exactly this offset
// (see CWnd::GetWindowRect), so the two always agree.
int TaskBarHeight(int screenWidth, int screenHeight, const std::function<int()>& logPixelsX);

}  // namespace platform
