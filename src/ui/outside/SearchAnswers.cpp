// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/outside/SearchAnswers.h"

#include <QDate>

#include "ui/language/LocaleDates.h"
#include "ui/language/LocaleNumbers.h"
#include "ui/outside/SearchTerms.h"

namespace ui {

namespace {

// An id: the amount as the engine reads it, and the two codes.
constexpr char16_t kIdSeparator = u'|';

QString Code(const ListRates& rates, std::size_t row) { return QString::fromStdU16String(rates.CodeOf(row)); }

}  // namespace

// Builds the texts of one conversion, for a new search and for an id handed back alike. The amount
// has to be in the engine's form, not the locale's.
std::optional<SearchResult> SearchAnswers::Make(const std::u16string& amount, std::size_t from, std::size_t to) {
  const std::optional<ListRates::Answer> answer = rates_.Convert(amount, from, {to});
  if (!answer || answer->results.empty()) return std::nullopt;
  const ConvertedRate& rate = answer->results.front();
  SearchResult result;
  result.from = Code(rates_, from);
  result.to = Code(rates_, to);
  result.amount = QString::fromStdU16String(answer->amount);
  // Uses the engine's form of the amount, so that Result can read the id back without the locale:
  // "100|EUR|USD".
  result.id = result.amount + kIdSeparator + result.from + kIdSeparator + result.to;
  const QString value = ShownAmount(rate.value, true);
  result.name =
      ShownAmount(answer->amount, true) + u' ' + result.from + QStringLiteral(" = ") + value + u' ' + result.to;
  const QString written = QString::fromStdString(rate.date);
  const QDate day = QDate::fromString(written, Qt::ISODate);
  // A date that is not in ISO form is shown in the list's own words.
  result.description = tr("Rates of %1").arg(day.isValid() ? ShownDate(day) : written);
  result.copied = ShownAmount(rate.value, false);
  return result;
}

std::vector<SearchResult> SearchAnswers::Answer(const QStringList& words) {
  std::vector<std::u16string> texts;
  texts.reserve(static_cast<std::size_t>(words.size()));
  for (const QString& word : words) texts.push_back(word.toStdU16String());
  // A search that cannot be a conversion is turned away before any file is looked at.
  if (!rates_.Refresh()) return {};
  // Read after Refresh, because the terms hold row numbers of the table just loaded.
  const std::optional<ConversionTerms> terms = ReadConversionTerms(texts, rates_);
  if (!terms) return {};
  const std::u16string amount = EngineAmount(QString::fromStdU16String(terms->amount), false);
  std::vector<SearchResult> results;
  for (const std::size_t to : terms->to.empty() ? rates_.UserRows() : terms->to) {
    // The user's three may include the source currency. "100 eur eur" names only that one and so
    // gives no results.
    if (to == terms->from) continue;
    if (std::optional<SearchResult> result = Make(amount, terms->from, to)) results.push_back(std::move(*result));
  }
  return results;
}

std::optional<SearchResult> SearchAnswers::Result(const QString& id) {
  const qsizetype first = id.indexOf(kIdSeparator);
  const qsizetype last = id.lastIndexOf(kIdSeparator);
  // Refuses an id with no separator (first is -1), an empty amount (first is 0) or a single
  // separator (last equals first). In "100|EUR|USD" they stand at 3 and 7, which cuts out "100",
  // "EUR" and "USD".
  if (first <= 0 || last <= first || !rates_.Refresh()) return std::nullopt;
  const auto from = rates_.RowOf(id.mid(first + 1, last - first - 1).toStdU16String());
  const auto to = rates_.RowOf(id.mid(last + 1).toStdU16String());
  if (!from || !to) return std::nullopt;
  // Converted afresh, so after a change of the list the value can differ from the one the search
  // showed.
  return Make(id.left(first).toStdU16String(), *from, *to);
}

}  // namespace ui
