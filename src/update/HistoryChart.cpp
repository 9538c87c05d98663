// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/HistoryChart.h"

#include <string_view>

#include "platform/text/Utf.h"

namespace {

std::u16string NothingDrawn(std::u16string_view missing) {
  return u"The rate history has no rates of " + std::u16string(missing) + u", so nothing can be drawn.";
}

}  // namespace

HistoryChart BuildHistoryChart(const feed::RateHistory& history, const std::u16string& code1,
                               const std::u16string& code2, const std::u16string& code3) {
  HistoryChart chart;
  chart.base = code1;
  if (!history.days.empty()) chart.newest = history.days.back().date;

  const std::string base = platform::ToUtf8(code1);
  if (!feed::HistoryHolds(history, base)) {
    chart.nothingDrawn = NothingDrawn(code1);
    return chart;
  }

  std::vector<std::u16string> missing;
  for (const std::u16string* code : {&code2, &code3}) {
    // Both currencies may be held on different days only; with no day
    // holding both there is nothing to draw, as with one not held at all.
    std::vector<feed::PairPoint> points = feed::PairValues(history, base, platform::ToUtf8(*code));
    if (!points.empty()) {
      chart.lines.push_back({*code, std::move(points)});
    } else if (missing.empty() || missing.front() != *code) {
      missing.push_back(*code);
    }
  }

  if (chart.lines.empty()) {
    chart.nothingDrawn = NothingDrawn(missing.size() == 1 ? missing[0] : missing[0] + u" or " + missing[1]);
  } else if (!missing.empty()) {
    // With one line drawn, at most one of the two columns is missing.
    chart.leftOut = u"Not in the rate history: " + missing[0] + u".";
  }
  return chart;
}
