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

// The integer digits `digits` in the locale's groups of three. Some locales
// (Spanish, Polish) leave a four-digit number whole; QLocale shows which.
QString Grouped(const QString& digits, const QLocale& locale) {
  if (!ShowsGroups(locale)) return digits;
  const QString separator = locale.groupSeparator();
  const qsizetype smallest = locale.toString(1000).contains(separator) ? 4 : 5;
  if (digits.size() < smallest) return digits;
  QString grouped;
  for (qsizetype i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
    grouped += digits[i];
  }
  return grouped;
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
  // The only "." of an engine's text is its decimal point.
  QString rest = text.mid(integerEnd);
  rest.replace(u'.', locale.decimalPoint());
  QString integer = text.mid(signLength, integerEnd - signLength);
  if (grouped && plainNumber) integer = Grouped(integer, locale);
  return text.left(signLength) + integer + rest;
}

QStringList LongestShownAmounts(QChar digit) {
  constexpr qsizetype kCharacters = 15;
  const std::u16string digits(kCharacters, digit.unicode());
  const std::u16string withPoint = digits.substr(0, kCharacters - 2) + u'.' + digit.unicode();
  return {ShownAmount(digits, true), ShownAmount(withPoint, true)};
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
