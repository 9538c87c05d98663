// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/RateReadout.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "ui/history/RateText.h"

namespace history {

// Merges the dates of all lines into one ascending list of days and keeps the start times and each
// line's values parallel to it, so that one index serves all three. The constructor fills these
// lists and the other methods only read them. NearestDay turns an axis position into such an
// index, and Text words the values at it.
RateReadout::RateReadout(const HistoryChart& chart) : m_base(QString::fromStdU16String(chart.base)) {
  for (const HistoryChart::Line& line : chart.lines) {
    for (const feed::PairPoint& point : line.points) m_days.push_back(point.date);
  }
  std::sort(m_days.begin(), m_days.end());
  // unique drops only neighbouring duplicates, so the sort must come first; the binary searches
  // rely on both.
  m_days.erase(std::unique(m_days.begin(), m_days.end()), m_days.end());
  for (const feed::CalendarDate& day : m_days) m_dayMSecs.push_back(DayMSecs(day));

  for (const HistoryChart::Line& line : chart.lines) {
    LineValues values{QString::fromStdU16String(line.code), std::vector<std::optional<double>>(m_days.size())};
    for (const feed::PairPoint& point : line.points) {
      const auto at = std::lower_bound(m_days.begin(), m_days.end(), point.date);
      // The search always hits, as each point's date was collected above; days without a point
      // stay empty.
      values.values[static_cast<std::size_t>(at - m_days.begin())] = point.value;
    }
    m_lines.push_back(std::move(values));
  }
}

qint64 RateReadout::DayStart(const feed::CalendarDate& date) const {
  const auto at = std::lower_bound(m_days.begin(), m_days.end(), date);
  if (at == m_days.end() || *at != date) return DayMSecs(date);
  return m_dayMSecs[static_cast<std::size_t>(at - m_days.begin())];
}

std::optional<std::size_t> RateReadout::NearestDay(double msecs) const {
  if (m_days.empty()) return std::nullopt;
  const auto after = std::lower_bound(m_dayMSecs.begin(), m_dayMSecs.end(), msecs,
                                      [](qint64 day, double at) { return static_cast<double>(day) < at; });
  if (after == m_dayMSecs.begin()) return 0;
  // Positions outside the days clamp to the first or last, which also keeps both neighbours below
  // valid.
  if (after == m_dayMSecs.end()) return m_days.size() - 1;
  const auto before = after - 1;
  // A tie goes to the earlier day: between starts 0 and 100, 50 gives the first and 51 the second.
  const bool nearerBefore = msecs - static_cast<double>(*before) <= static_cast<double>(*after) - msecs;
  return static_cast<std::size_t>((nearerBefore ? before : after) - m_dayMSecs.begin());
}

QString RateReadout::Text(std::size_t day) const {
  QStringList values;
  for (const LineValues& line : m_lines) {
    const std::optional<double>& value = line.values.at(day);
    values << (value ? RateText(*value) + u' ' + line.code
                     : QCoreApplication::translate("history::HistoryWindow", "no rate in %1").arg(line.code));
  }
  return QCoreApplication::translate("history::HistoryWindow", "%1: 1 %2 = %3")
      .arg(DayText(m_days.at(day)), m_base, values.join(QStringLiteral(", ")));
}

}  // namespace history
