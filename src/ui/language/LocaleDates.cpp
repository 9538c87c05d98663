// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/language/LocaleDates.h"

#include <QLocale>
#include <QRegularExpression>

namespace ui {

namespace {

bool ProgramsOwnForms(const QLocale& locale) { return locale.language() == QLocale::C; }

// The list's date read in the forms that lists are written in: the day (with
// or without "st", "nd", "rd" or "th"), the English month's name, the year;
// or the ISO form.
QDate ReadListDate(const QString& written) {
  QString text = written.simplified();
  static const QRegularExpression ordinal(QStringLiteral("^(\\d{1,2})(st|nd|rd|th)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
  text.replace(ordinal, QStringLiteral("\\1"));
  const QLocale english = QLocale::c();
  for (const QString& format :
       {QStringLiteral("d MMMM yyyy"), QStringLiteral("d MMM yyyy"), QStringLiteral("yyyy-MM-dd")}) {
    const QDate date = english.toDate(text, format);
    if (date.isValid()) return date;
  }
  return {};
}

// `format` without its weekday and whatever joins the weekday to the rest.
QString WithoutWeekday(QString format) {
  static const QRegularExpression weekday(QStringLiteral("d{4}[,\\s]*|[,\\s]*d{4}"));
  return format.remove(weekday).trimmed();
}

}  // namespace

QString ShownDate(const QDate& date, MonthName month) {
  const QLocale locale;
  QString format = WithoutWeekday(locale.dateFormat(QLocale::LongFormat));
  if (month == MonthName::Abbreviated) format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
  return locale.toString(date, format);
}

QString ShownListDate(const QString& written, MonthName month) {
  const QDate date = ReadListDate(written);
  if (!date.isValid() || ProgramsOwnForms(QLocale())) return written;
  return ShownDate(date, month);
}

QString ShownDay(const QDate& date) {
  const QLocale locale;
  if (ProgramsOwnForms(locale)) return locale.toString(date, QStringLiteral("ddd d MMM yyyy"));
  // The long form with the weekday's short name: "Mo., 6. Juli 2026". A
  // weekday that follows the date without a space ("2026年7月6日月") is
  // set apart in brackets.
  QString format = locale.dateFormat(QLocale::LongFormat);
  const qsizetype weekday = format.indexOf(QStringLiteral("dddd"));
  const bool joined = weekday > 0 && !format[weekday - 1].isSpace() && format[weekday - 1] != u',';
  format.replace(QStringLiteral("dddd"), joined ? QStringLiteral("(ddd)") : QStringLiteral("ddd"));
  return locale.toString(date, format);
}

QString AxisDayFormat() {
  const QLocale locale;
  if (ProgramsOwnForms(locale)) return QStringLiteral("d MMM");
  static const QRegularExpression year(QStringLiteral("[^dM]*y+[^dM]*"));
  QString format = locale.dateFormat(QLocale::ShortFormat);
  // "dd.MM.yy" gives "dd.MM", "yyyy/MM/dd" gives "MM/dd", "M/d/yy" gives "M/d".
  return format.remove(year);
}

}  // namespace ui
