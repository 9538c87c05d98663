// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

namespace ui {

// Dates in the form of the locale in use (QLocale's default). The "C"
// locale, which names no country, keeps the program's own English forms.

// How much room a date has: the month's whole name, or its abbreviation.
enum class MonthName { Whole, Abbreviated };

// A list's date ("6 July 2026", "23rd December 2006", "2026-07-06") in the
// locale's long form without the weekday ("23. September 2026", with the
// month abbreviated "23. Sept. 2026"); a text that does not read as a date,
// as it is written.
QString ShownListDate(const QString& written, MonthName month = MonthName::Whole);

// A day in the locale's long form without the weekday ("6. Juli 2026").
QString ShownDate(const QDate& date, MonthName month = MonthName::Whole);

// A day of the history: weekday, day, month and year ("Mon 6 Jul 2026").
QString ShownDay(const QDate& date);

// The format of the history's axis: day and month ("d MMM", "dd.MM.").
QString AxisDayFormat();

}  // namespace ui
