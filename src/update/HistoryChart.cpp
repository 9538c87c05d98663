// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/HistoryChart.h"

#include <algorithm>
#include <string_view>

#include "platform/text/ShownText.h"
#include "platform/text/Utf.h"

namespace {

std::u16string NothingDrawn(std::u16string_view missing) {
  return platform::Filled(platform::ShownText("HistoryChart",
                                              "The rate history has no rates of %1, so nothing can be drawn."),
                          {missing});
}

// The currency's units per dollar: the reference history's when it holds the
// currency, as the list takes the reference rate of its currencies; else the
// weekly days'.
std::vector<feed::PairPoint> DollarValues(const feed::RateHistory& history, const std::vector<feed::DollarDay>& weekly,
                                          const std::u16string& code) {
  const std::string text = platform::ToUtf8(code);
  if (feed::HistoryHolds(history, text)) return feed::DollarValues(history, text);
  return feed::DollarValues(weekly, text);
}

}  // namespace

HistoryChart BuildHistoryChart(const feed::RateHistory& history, const std::vector<feed::DollarDay>& weekly,
                               const std::u16string& code1, const std::u16string& code2, const std::u16string& code3,
                               const std::vector<std::u16string>& withoutHistory) {
  const auto values = [&](const std::u16string& code) {
    const bool own = std::find(withoutHistory.begin(), withoutHistory.end(), code) != withoutHistory.end();
    return own ? std::vector<feed::PairPoint>() : DollarValues(history, weekly, code);
  };
  HistoryChart chart;
  chart.base = code1;
  if (!history.days.empty()) chart.newest = history.days.back().date;

  const std::vector<feed::PairPoint> base = values(code1);
  if (base.empty()) {
    chart.nothingDrawn = NothingDrawn(code1);
    return chart;
  }

  std::vector<std::u16string> missing;
  for (const std::u16string* code : {&code2, &code3}) {
    // Both currencies may be held on different days only; with no day
    // holding both there is nothing to draw, as with one not held at all.
    std::vector<feed::PairPoint> points = feed::DividedValues(base, values(*code));
    if (!points.empty()) {
      chart.lines.push_back({*code, std::move(points)});
    } else if (missing.empty() || missing.front() != *code) {
      missing.push_back(*code);
    }
  }

  if (chart.lines.empty()) {
    chart.nothingDrawn =
        NothingDrawn(missing.size() == 1
                         ? missing[0]
                         : platform::Filled(platform::ShownText("HistoryChart", "%1 or %2"), {missing[0], missing[1]}));
  } else if (!missing.empty()) {
    // With one line drawn, at most one of the two columns is missing.
    chart.leftOut = platform::Filled(platform::ShownText("HistoryChart", "Not in the rate history: %1."), {missing[0]});
  }
  return chart;
}
