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
// The dialog shows its first date before its window does, so these are read
// without a regular expression, which would bring its engine into the start.
bool IsWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// "23rd December 2006" as "23 December 2006": an ordinal's letters after a day
// of one or two digits at the start, where a word ends with them.
QString WithoutOrdinal(QString text) {
  qsizetype digits = 0;
  while (digits < text.size() && digits < 3 && text[digits].isDigit()) ++digits;
  if (digits < 1 || digits > 2 || text.size() < digits + 2) return text;
  const QString suffix = text.mid(digits, 2).toLower();
  const bool ordinal = suffix == u"st" || suffix == u"nd" || suffix == u"rd" || suffix == u"th";
  if (ordinal && (text.size() == digits + 2 || !IsWordCharacter(text[digits + 2]))) text.remove(digits, 2);
  return text;
}

QDate ReadListDate(const QString& written) {
  const QString text = WithoutOrdinal(written.simplified());
  const QLocale english = QLocale::c();
  for (const QString& format :
       {QStringLiteral("d MMMM yyyy"), QStringLiteral("d MMM yyyy"), QStringLiteral("yyyy-MM-dd")}) {
    const QDate date = english.toDate(text, format);
    if (date.isValid()) return date;
  }
  return {};
}

// `format` without its weekday and whatever joins the weekday to the rest:
// the commas and blanks after it, or else those before it.
QString WithoutWeekday(const QString& format) {
  const auto joining = [](QChar c) { return c == u',' || c.isSpace(); };
  const QStringView weekday(u"dddd");
  QString kept;
  for (qsizetype at = 0; at < format.size();) {
    qsizetype from = at;
    while (from < format.size() && joining(format[from])) ++from;
    if (QStringView(format).mid(from).startsWith(weekday)) {
      const bool before = from > at;
      at = from + weekday.size();
      while (!before && at < format.size() && joining(format[at])) ++at;
      continue;
    }
    kept += format[at++];
  }
  return kept.trimmed();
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
