// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/OpeningSize.h"

#include <algorithm>
#include <cmath>

namespace history {

namespace {

int Within(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

QSize OpeningSize(std::optional<QSize> kept, QSize available, QSize minimum) {
  QSize size;
  if (kept && kept->width() > 0 && kept->height() > 0) {
    size = *kept;
  } else {
    const auto share = [](int side) { return static_cast<int>(std::lround(side * kDefaultScreenShare)); };
    size = QSize(Within(share(available.width()), kSmallestDefault.width(), kLargestDefault.width()),
                 Within(share(available.height()), kSmallestDefault.height(), kLargestDefault.height()));
  }
  // The screen bounds the minimum too: a window larger than its screen
  // cannot be seen whole, the smallest chart can still be read.
  const QSize room(std::max(1, available.width()), std::max(1, available.height()));
  return size.expandedTo(minimum).boundedTo(room);
}

}  // namespace history
