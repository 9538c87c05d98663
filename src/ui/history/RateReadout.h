// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The readout below the chart: the values of every line on one day, for the
// day nearest the pointer or the day that the arrow keys reached.

#include <QString>
#include <optional>
#include <vector>

#include "update/HistoryChart.h"

namespace history {

class RateReadout {
 public:
  explicit RateReadout(const HistoryChart& chart);

  // Every day that some line has a value for, oldest first.
  const std::vector<feed::CalendarDate>& Days() const { return m_days; }

  // Where a day of the lines starts on the date axis, in milliseconds since
  // the epoch, by its place in Days() or by its date. Worked out once for
  // every day, here, for the plot as well: each costs a look-up of the
  // local time zone.
  qint64 DayStart(std::size_t day) const { return m_dayMSecs.at(day); }
  qint64 DayStart(const feed::CalendarDate& date) const;

  // The day whose place on the date axis is nearest `msecs`; none when
  // there are no days.
  std::optional<std::size_t> NearestDay(double msecs) const;

  // "Fri 18 Dec 2026: 1 EUR = 1.0412 USD, 162.03 JPY"; a line without a
  // value that day says so.
  QString Text(std::size_t day) const;

 private:
  struct LineValues {
    QString code;
    std::vector<std::optional<double>> values;  // one per day of m_days
  };
  QString m_base;
  std::vector<feed::CalendarDate> m_days;
  std::vector<qint64> m_dayMSecs;
  std::vector<LineValues> m_lines;
};

}  // namespace history
