// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "feed/CurrencyApiRates.h"
#include "feed/PairHistory.h"
#include "feed/RateDate.h"
#include "feed/RateHistory.h"

// What the history window draws for the three chosen currencies: one unit of
// the first currency in the second and in the third, as far as the history
// holds them.
struct HistoryChart {
  struct Line {
    std::u16string code;                  // the currency the value is in
    std::vector<feed::PairPoint> points;  // oldest first, never empty
  };
  std::u16string base;                       // the first currency's code
  std::vector<Line> lines;                   // in column order; none when nothing can be drawn
  std::u16string leftOut;                    // one line naming the currencies the history lacks, or empty
  std::u16string nothingDrawn;               // why there is no line at all, or empty
  std::optional<feed::CalendarDate> newest;  // the date of the history's newest set
};

// The chart of `history` and the currency API's `weekly` days (oldest first)
// for the codes of columns 1, 2 and 3. A currency that the history holds
// takes its rates from the history's days, any other from the weekly days; a
// line has a point on every date that has both of its currencies. A second
// or third currency with no such point is left out and named in `leftOut`;
// when the first is held by neither, or neither of the others has a point,
// `lines` is empty and `nothingDrawn` says why. The codes `withoutHistory`
// (the user's own currencies) count as held by neither, whatever their code.
HistoryChart BuildHistoryChart(const feed::RateHistory& history, const std::vector<feed::DollarDay>& weekly,
                               const std::u16string& code1, const std::u16string& code2, const std::u16string& code3,
                               const std::vector<std::u16string>& withoutHistory = {});

// The chart of the history alone.
inline HistoryChart BuildHistoryChart(const feed::RateHistory& history, const std::u16string& code1,
                                      const std::u16string& code2, const std::u16string& code3) {
  return BuildHistoryChart(history, {}, code1, code2, code3);
}
