// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryChartFixture.h"

#include <QApplication>
#include <QWidget>
#include <cmath>

namespace testing_support {

// Walks the calendar a day at a time and keeps days that Qt numbers 1 (Monday) to 5 (Friday), so a
// weekend `first` moves on to Monday. A count of 0 gives an empty list.
std::vector<feed::CalendarDate> WorkingDays(QDate first, int count) {
  std::vector<feed::CalendarDate> days;
  for (QDate day = first; static_cast<int>(days.size()) < count; day = day.addDays(1)) {
    if (day.dayOfWeek() <= 5) days.push_back({day.year(), day.month(), day.day()});
  }
  return days;
}

namespace {

QDate ToDate(const feed::CalendarDate& date) { return QDate(date.year, date.month, date.day); }

}  // namespace

void Show(QWidget& window) {
  // The size is set before showing; the events are then run so that pending layout and painting
  // are done when the caller looks.
  window.resize(window.sizeHint());
  window.show();
  QApplication::processEvents();
}

// Midnight is taken in the machine's local time zone, so the number differs between zones.
qint64 StartMSecs(const feed::CalendarDate& date) { return ToDate(date).startOfDay().toMSecsSinceEpoch(); }

HistoryChart GappedChart() {
  const std::vector<feed::CalendarDate> days = WorkingDays(QDate(2026, 9, 28), kGappedDays);
  HistoryChart chart;
  chart.base = u"EUR";
  chart.lines = {{u"USD", {}}, {u"JPY", {}}};
  for (int i = 0; i < kGappedDays; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // A gap day gets no point at all, so indexes shift after it: day 25 is points[20].
    if (i < kGapFirst || i > kGapLast) {
      // The sine stays within 1.05 to 1.09, which keeps the fixed 1.0312 and 1.1187 the extremes.
      const double usd = i == 10                ? 1.0312
                         : i == 45              ? 1.1187
                         : i == kGappedDays - 1 ? 1.0412
                                                : 1.07 + 0.02 * std::sin(i / 5.0);
      chart.lines[0].points.push_back({days[at], usd});
    }
    if (i >= kYenFrom) {
      // The cosine stays within 159 to 165, inside the fixed 155.5 and 168.25.
      const double yen = i == 35                ? 155.5
                         : i == 50              ? 168.25
                         : i == kGappedDays - 1 ? 162.03
                                                : 162.0 + 3.0 * std::cos(i / 4.0);
      chart.lines[1].points.push_back({days[at], yen});
    }
  }
  chart.leftOut = u"The history has no rates for GBP.";
  chart.newest = days.back();
  return chart;
}

HistoryChart RealisticChart() {
  const std::vector<feed::CalendarDate> days = WorkingDays(QDate(2026, 9, 21), 64);
  HistoryChart chart;
  chart.base = u"EUR";
  chart.lines = {{u"USD", {}}, {u"JPY", {}}};
  for (std::size_t i = 0; i < days.size(); ++i) {
    const double t = static_cast<double>(i);
    const double usd = 1.0650 + 0.018 * std::sin(t / 9.0) + 0.006 * std::sin(t * 1.7) + 0.0004 * t;
    const double yen = 159.80 + 2.6 * std::sin(t / 11.0 + 1.0) + 0.9 * std::sin(t * 2.3) + 0.03 * t;
    // Rounded to four decimals, the yen to two: on day 0 yen is 161.9878, stored as 161.99.
    chart.lines[0].points.push_back({days[i], std::round(usd * 10000) / 10000});
    chart.lines[1].points.push_back({days[i], std::round(yen * 100) / 100});
  }
  chart.newest = days.back();
  return chart;
}

}  // namespace testing_support
