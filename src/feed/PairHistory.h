// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

#include "feed/CurrencyApiRates.h"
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

// The units of `code` per US dollar on every day that has it, oldest first,
// as a list made from that day stores them (1 for the dollar itself): from
// the history's days, or from the currency API's days in the order given.
std::vector<PairPoint> DollarValues(const RateHistory& history, std::string_view code);
std::vector<PairPoint> DollarValues(const std::vector<DollarDay>& days, std::string_view code);

// One unit of the currency of `from` in that of `to` on every date both
// have, divided as the converter divides; both oldest first.
std::vector<PairPoint> DividedValues(const std::vector<PairPoint>& from, const std::vector<PairPoint>& to);

}  // namespace feed
