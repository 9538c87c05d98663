// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/search/CurrencySearch.h"

#include <QCoreApplication>
#include <limits>
#include <numeric>
#include <utility>

#include "ui/search/SearchText.h"

namespace ui {

// Answers a typed text with the positions of the items it finds, by prefix tests against folded
// text. Matches folds the text and has Index rebuild the index when the items differ from the
// indexed ones; Index loads the countries once and lays the items' texts end to end in one string,
// with an Entry of offsets for each. Finds tests one Entry, and the last result narrows the next
// search. Recent and Summary work without the index.
CurrencySearch::CurrencySearch(CountrySource countries) : m_source(std::move(countries)) {}

std::vector<int> CurrencySearch::Recent(const QStringList& items) {
  std::vector<int> positions;
  if (!m_recent) return positions;
  for (const std::u16string& code : m_recent()) {
    // The space makes the whole code match: "US " does not find "USD ...". A code that no item has
    // is skipped.
    const QString wanted = QString::fromStdU16String(code) + u' ';
    for (int p = 0; p < items.size(); ++p) {
      if (items[p].startsWith(wanted)) {
        positions.push_back(p);
        break;
      }
    }
  }
  return positions;
}

void CurrencySearch::Index(const QStringList& items) {
  if (!m_countries) m_countries = m_source();
  m_indexed = items;
  m_entries.clear();
  m_entries.reserve(static_cast<std::size_t>(items.size()));
  m_texts.clear();
  m_wordStarts.clear();
  // Positions found in the old items mean nothing in the new ones, so narrowing must not start
  // from them.
  m_lastFolded.clear();
  m_lastMatches.clear();
  for (const QString& text : items) {
    SearchKey key = SearchKeyOf(text);
    // Past that an item is too long to be a currency's; what it begins
    // with is still found.
    key.text.truncate(std::numeric_limits<std::uint16_t>::max());
    // The offsets are the shared containers' sizes before this item is appended, so the entry is
    // made first; words counts up from 0 below.
    Entry entry{static_cast<std::uint32_t>(m_texts.size()), static_cast<std::uint16_t>(key.text.size()), 0,
                static_cast<std::uint32_t>(m_wordStarts.size()), &CountryKeysOf(text.section(u' ', 0, 0))};
    for (const qsizetype start : key.wordStarts) {
      if (start >= key.text.size() || entry.words == std::numeric_limits<std::uint16_t>::max()) break;
      m_wordStarts.push_back(static_cast<std::uint16_t>(start));
      ++entry.words;
    }
    m_texts.append(key.text);
    m_entries.push_back(entry);
  }
}

// Entries keep pointers to the result, so it must outlive the call: a std::map does not move its
// values, and the empty list is static.
const std::vector<QString>& CurrencySearch::CountryKeysOf(const QString& code) {
  static const std::vector<QString> kNone;
  if (const auto kept = m_countryKeys.find(code); kept != m_countryKeys.end()) return kept->second;
  // Most codes of a long list have no country: they share the empty list.
  const QStringList names = m_countries->NamesUsing(code);
  if (names.isEmpty()) return kNone;
  std::vector<QString> folded;
  for (const QString& name : names) folded.push_back(FoldedForSearch(name));
  return m_countryKeys.emplace(code, std::move(folded)).first->second;
}

bool CurrencySearch::Finds(const Entry& entry, const QString& folded) const {
  const QStringView item = QStringView(m_texts).sliced(static_cast<qsizetype>(entry.text), entry.length);
  // The slice runs to the end of this item, so a match may span several words but never reaches
  // the next item's text.
  for (std::size_t w = entry.firstWord; w < std::size_t{entry.firstWord} + entry.words; ++w) {
    if (item.sliced(m_wordStarts[w]).startsWith(folded)) return true;
  }
  for (const QString& country : *entry.countries) {
    if (country.startsWith(folded)) return true;
  }
  return false;
}

std::vector<int> CurrencySearch::Matches(const QStringList& items, const QString& typed) {
  const QString folded = FoldedForSearch(typed);
  if (folded.isEmpty()) {
    std::vector<int> all(static_cast<std::size_t>(items.size()));
    std::iota(all.begin(), all.end(), 0);
    return all;
  }
  // The three lists hold the same items: one index serves them (a shared
  // copy compares equal at once).
  if (!m_countries || items != m_indexed) Index(items);
  std::vector<int> found;
  // After "sw", "swi" tests just the kept matches; going back to "sw" scans the whole index again,
  // as "sw" does not begin with "swi".
  if (!m_lastFolded.isEmpty() && folded.startsWith(m_lastFolded)) {
    // What a longer text finds, a shorter one found too.
    for (const int position : m_lastMatches) {
      if (Finds(m_entries[static_cast<std::size_t>(position)], folded)) found.push_back(position);
    }
  } else {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
      if (Finds(m_entries[i], folded)) found.push_back(static_cast<int>(i));
    }
  }
  m_lastFolded = folded;
  m_lastMatches = found;
  return found;
}

// Quotes the text as typed, not its folded form.
QString CurrencySearch::Summary(const QString& typed, int matches) const {
  if (typed.isEmpty()) return QCoreApplication::translate("ui::CurrencySearch", "Type a code, name or country");
  if (matches == 0) return QCoreApplication::translate("ui::CurrencySearch", "“%1”: no currency").arg(typed);
  if (matches == 1) return QCoreApplication::translate("ui::CurrencySearch", "“%1”: 1 currency").arg(typed);
  // The languages' plural forms from two on ("2 waluty", "5 walut").
  return QCoreApplication::translate("ui::CurrencySearch", "“%1”: %n currencies", nullptr, matches).arg(typed);
}

}  // namespace ui
