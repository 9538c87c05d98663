// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Charts for the history window's tests, made by hand as the update's
// builder would make them.

#include <QDate>
#include <vector>

#include "update/HistoryChart.h"

class QWidget;

namespace testing_support {

// `count` working days (Monday to Friday) from `first` on.
std::vector<feed::CalendarDate> WorkingDays(QDate first, int count);

qint64 StartMSecs(const feed::CalendarDate& date);

// 1 EUR in USD on 60 working days from Monday 28 September 2026, with no
// value on days 20 to 24 (a gap), its lowest 1.0312 on day 10 and its
// highest 1.1187 on day 45; and in JPY from day 30 on only, lowest 155.5 on
// day 35 and highest 168.25 on day 50. On the last day, Friday 18 December
// 2026, the newest set, they are 1.0412 and 162.03. GBP is left out.
HistoryChart GappedChart();
inline constexpr int kGappedDays = 60;
inline constexpr int kGapFirst = 20;
inline constexpr int kGapLast = 24;
inline constexpr int kYenFrom = 30;

// The window shown and laid out at the size it asks for (a test screen is
// smaller than a desktop's, which would bound it).
void Show(QWidget& window);

// 64 working days of 1 EUR in USD and in JPY, moving as such rates move.
HistoryChart RealisticChart();

}  // namespace testing_support
