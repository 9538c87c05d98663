// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

#include "feed/RateDate.h"
#include "feed/RateHistory.h"

namespace feed {

struct PairPoint {
  CalendarDate date;
  double value = 0.0;  // units of the second currency for one of the first
};

// True when some day of the history has a rate for `code`; the euro, the
// source's base, is held whenever there is a day at all.
bool HistoryHolds(const RateHistory& history, std::string_view code);

// The value of one unit of `from` in `to` on every day that has both, oldest
// first. Each day is rebased on the dollar and rounded as a list made from
// that day stores its rates, then divided as the converter divides them, so
// that the newest point is what "Update" on that day gives the converter.
std::vector<PairPoint> PairValues(const RateHistory& history, std::string_view from, std::string_view to);

}  // namespace feed
