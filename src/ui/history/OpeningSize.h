// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The size the history window opens at, in device-independent pixels.

#include <QSize>
#include <optional>

namespace history {

// A share of the screen, so that the chart reads on a small screen and does
// not swamp a large one, within these bounds.
inline constexpr double kDefaultScreenShare = 0.6;
inline constexpr QSize kSmallestDefault{640, 420};
inline constexpr QSize kLargestDefault{1440, 900};

// The kept size when there is one, else kDefaultScreenShare of `available`
// within kSmallestDefault and kLargestDefault; then no smaller than
// `minimum` and, before all, no larger than `available`.
QSize OpeningSize(std::optional<QSize> kept, QSize available, QSize minimum);

}  // namespace history
