// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The numbers and dates of the history window as the user reads them. The
// decimal point is ".", as in the amounts the converter shows, whatever the
// user's locale; the day and month names are English, as every text of the
// program is.

#include <QDate>
#include <QString>

#include "feed/RateDate.h"

namespace history {

// A rate as the source gives them: six significant digits at most, no
// exponent, no trailing zeros ("1.0412", "162.03", "0.000123457").
QString RateText(double value);

// "Fri 18 Dec 2026".
QString DayText(const feed::CalendarDate& date);

QDate ToQDate(const feed::CalendarDate& date);

// Where a day lies on the chart's date axis: the start of the day in local
// time, as the axis shows its values.
qint64 DayMSecs(const feed::CalendarDate& date);

}  // namespace history
