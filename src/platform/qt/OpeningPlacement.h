// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

namespace platform {

// Where a window opens in `area`, its screen's available geometry (the
// screen less the desktop's panels): centred, as large as `frame` (its size
// with the window manager's border) but no larger than the area, and never
// smaller than `minimum` (the smallest frame the window allows). A window
// whose minimum is larger than the area starts at the area's top-left corner
// along that side, so that its caption and first controls stay on screen.
QRect OpeningFrame(const QRect& area, const QSize& frame, const QSize& minimum);

}  // namespace platform
