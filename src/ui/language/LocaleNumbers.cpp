// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/language/LocaleNumbers.h"

#include <QLocale>

namespace ui {

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The "C" locale, the one of no country, shows no digit groups: the amounts
// read as the engine writes them.
bool ShowsGroups(const QLocale& locale) {
  return locale.language() != QLocale::C && (locale.numberOptions() & QLocale::OmitGroupSeparator) == 0;
}

// The integer digits `digits` in the locale's groups. Beyond what a 64-bit
// integer holds (no amount a person reads) the digits stand ungrouped.
QString Grouped(const QString& digits, const QLocale& locale) {
  if (digits.isEmpty() || digits.size() > 18 || !ShowsGroups(locale)) {
    return digits;
  }
  return locale.toString(digits.toLongLong());
}

}  // namespace

QString ShownAmount(const std::u16string& amount, bool grouped) {
  const QLocale locale;
  const QString text = QString::fromStdU16String(amount);
  const qsizetype signLength = text.startsWith(u'-') ? 1 : 0;
  qsizetype integerEnd = signLength;
  while (integerEnd < text.size() && IsDigit(text[integerEnd])) ++integerEnd;
  const qsizetype point = text.indexOf(u'.');
  const bool plainNumber = point == -1 ? integerEnd == text.size() : point == integerEnd;
  QString shown;
  if (grouped && plainNumber) {
    shown =
        text.left(signLength) + Grouped(text.mid(signLength, integerEnd - signLength), locale) + text.mid(integerEnd);
  } else {
    shown = text;
  }
  // The only "." of an engine's text is its decimal point.
  return shown.replace(u'.', locale.decimalPoint());
}

std::u16string EngineAmount(const QString& shown, bool grouped) {
  const QLocale locale;
  const QString decimal = locale.decimalPoint();
  // A locale that shows no groups has none to take away.
  const QString group = ShowsGroups(locale) ? locale.groupSeparator() : QString();
  const qsizetype firstDecimal = shown.indexOf(decimal);
  // What the user typed with a "." in it ("1.234,50", "€ 99.90") is the
  // engine's to read as written; without one, the locale's separator is the
  // decimal point ("1,5").
  const bool readDecimal = grouped || !shown.contains(u'.');
  QString engine;
  engine.reserve(shown.size());
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (readDecimal && shown.mid(i, decimal.size()) == decimal) {
      engine += u'.';
      i += decimal.size() - 1;
      continue;
    }
    if (grouped && !group.isEmpty() && shown.mid(i, group.size()) == group &&
        (firstDecimal == -1 || i < firstDecimal) && i > 0 && IsDigit(shown[i - 1])) {
      const qsizetype after = i + group.size();
      qsizetype digits = 0;
      while (after + digits < shown.size() && IsDigit(shown[after + digits])) ++digits;
      if (digits == 3) {
        i = after - 1;
        continue;
      }
    }
    engine += shown[i];
  }
  return engine.toStdU16String();
}

QString ShownNumber(const QString& text) { return ShownAmount(text.toStdU16String(), true); }

}  // namespace ui
