// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/RateText.h"

#include <QDateTime>

#include "feed/RateNumbers.h"
#include "ui/language/LocaleDates.h"
#include "ui/language/LocaleNumbers.h"

namespace history {

QString RateText(double value) {
  // The list's form of a rate keeps its trailing zeros so that every rate
  // carries six digits; a reader of a chart wants them dropped.
  QString text = QString::fromStdString(feed::FormatListRate(value));
  if (text.contains(u'.')) {
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
  }
  return ui::ShownNumber(text);
}

QString DayText(const feed::CalendarDate& date) { return ui::ShownDay(ToQDate(date)); }

QDate ToQDate(const feed::CalendarDate& date) { return QDate(date.year, date.month, date.day); }

qint64 DayMSecs(const feed::CalendarDate& date) { return ToQDate(date).startOfDay().toMSecsSinceEpoch(); }

}  // namespace history
