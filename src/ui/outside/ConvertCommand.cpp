// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/outside/ConvertCommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "data/NumberText.h"
#include "platform/diagnostics/StandardError.h"
#include "platform/sysinfo/Environment.h"
#include "platform/text/Utf.h"
#include "platform/window/DecimalSeparator.h"
#include "ui/language/LocaleNumbers.h"
#include "ui/outside/ListRates.h"

namespace ui {

namespace {

// Runs the --convert command: arguments are split into words and the JSON switch, the number
// locale is set, the list is loaded, codes become rows, and the converted amounts are printed. The
// locale has to be set before the amount is read or shown, because both directions go through
// QLocale's default. Results go to standard output, while a failure leaves a message and a nonzero
// exit code.
constexpr int kUsageError = 2;
constexpr int kNoRates = 1;

// The locale the environment names for numbers, which QLocale's system
// locale need not follow for its groups.
QLocale NumbersLocale() {
  // The first variable found decides, so LC_NUMERIC=de_DE gives German numbers even when
  // LANG=en_US.
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    if (const auto value = platform::EnvironmentVariable(name)) return QLocale(QString::fromStdString(*value));
  }
  return QLocale::c();
}

// Relies on the default locale that RunConvertCommand sets: in German "1234.5" becomes "1.234,5".
QString Shown(const std::u16string& engine) { return ShownAmount(engine, true); }

void PrintLines(const ListRates::Answer& answer, const std::u16string& from) {
  const QString amount = Shown(answer.amount) + u' ' + QString::fromStdU16String(from);
  for (const ConvertedRate& result : answer.results) {
    const QString line =
        amount + QStringLiteral(" = ") + Shown(result.value) + u' ' + QString::fromStdU16String(result.code) + u'\n';
    std::fputs(line.toLocal8Bit().constData(), stdout);
  }
}

void PrintJson(const ListRates::Answer& answer, const std::u16string& from) {
  QJsonArray results;
  for (const ConvertedRate& result : answer.results) {
    // Values are parsed from the engine's text, not from Shown's, so they go out as JSON numbers
    // without digit groups.
    results.append(QJsonObject{{QStringLiteral("code"), QString::fromStdU16String(result.code)},
                               {QStringLiteral("value"), StringToDouble(result.value)},
                               {QStringLiteral("date"), QString::fromStdString(result.date)}});
  }
  const QJsonObject object{{QStringLiteral("amount"), StringToDouble(answer.amount)},
                           {QStringLiteral("from"), QString::fromStdU16String(from)},
                           {QStringLiteral("results"), results}};
  std::fputs(QJsonDocument(object).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
}

}  // namespace

int RunConvertCommand(const std::vector<std::string>& arguments) {
  std::vector<std::string> words;
  bool json = false;
  // The switch may stand anywhere; everything else keeps its order, so a negative amount such as
  // "-5" remains a word.
  for (const std::string& argument : arguments) {
    if (argument == "--json") {
      json = true;
    } else {
      words.push_back(argument);
    }
  }
  if (words.size() < 2) {
    platform::TellStandardError({"--convert needs an amount and the currency it is in: --convert AMOUNT FROM [TO...]"});
    return kUsageError;
  }
  const QLocale numbers = NumbersLocale();
  QLocale::setDefault(numbers);
  platform::UseDecimalComma(numbers.decimalPoint() == QStringLiteral(","));

  ListRates rates;
  if (!rates.Load()) {
    platform::TellStandardError({"no currency list to convert with; run tarvelo --update"});
    return kNoRates;
  }
  std::vector<std::size_t> rows;
  // Word 0 is the amount, so codes start at 1 and the first row is the source. One unknown code
  // ends the command before anything is printed.
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::optional<std::size_t> row = rates.RowOf(platform::FromUtf8(words[i]));
    if (!row) {
      platform::TellStandardError({"unknown currency code '", words[i], "'"});
      return kUsageError;
    }
    rows.push_back(*row);
  }
  const std::size_t from = rows.front();
  rows.erase(rows.begin());
  // With no target named, the user's own rows are used; those can be empty too, hence the second
  // check.
  if (rows.empty()) rows = rates.UserRows();
  if (rows.empty()) {
    platform::TellStandardError({"no currency to convert into: name one after ", words[1]});
    return kUsageError;
  }
  // Read as typed text, not as a grouped field: in German "1,5" becomes "1.5", but "1.234,50"
  // contains a point and passes unchanged to the engine.
  const std::u16string amountText = EngineAmount(QString::fromLocal8Bit(words[0]), false);
  const std::optional<ListRates::Answer> answer = rates.Convert(amountText, from, rows);
  if (!answer) {
    platform::TellStandardError({"cannot read the amount '", words[0], "'"});
    return kUsageError;
  }
  const std::u16string& fromCode = rates.CodeOf(from);
  json ? PrintJson(*answer, fromCode) : PrintLines(*answer, fromCode);
  return 0;
}

}  // namespace ui
