// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The least a program can do to chart a pair from the rate history's files:
// readers that take the dated sets and their rates and check nothing beyond
// finding them, and the division of one currency's rates by another's on
// the days that hold both. The floors of the history's benchmarks.

#include <string>
#include <string_view>
#include <vector>

#include "feed/CurrencyApiRates.h"
#include "feed/RateHistory.h"
#include "update/HistoryChart.h"

namespace bench {

// Every dated set of a history file and its rates per euro, oldest first.
feed::RateHistory ReadHistoryMinimally(std::string_view bytes);

// The day and the rates per dollar of a currency API file, codes in capitals.
feed::DollarDay ReadDollarDayMinimally(std::string_view bytes);

// One unit of `code1` in `code2` and in `code3`, on every day of `history`
// (or, for a currency it lacks, of `weekly`) holding both.
HistoryChart ChartMinimally(const feed::RateHistory& history, const std::vector<feed::DollarDay>& weekly,
                            std::string_view code1, std::string_view code2, std::string_view code3);

}  // namespace bench
