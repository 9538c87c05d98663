// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/OpeningPlacement.h"

#include <algorithm>

namespace platform {

namespace {

// Centred along one side; a window longer than the area begins with it.
int Start(int areaStart, int areaLength, int length) { return areaStart + std::max(0, (areaLength - length) / 2); }

}  // namespace

QRect OpeningFrame(const QRect& area, const QSize& frame, const QSize& minimum) {
  const QSize size = frame.boundedTo(area.size()).expandedTo(minimum);
  return {QPoint(Start(area.x(), area.width(), size.width()), Start(area.y(), area.height(), size.height())), size};
}

}  // namespace platform
