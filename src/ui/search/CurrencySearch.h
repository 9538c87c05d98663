// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What typing into an open currency list finds. An item, "code name", is
// found when the text begins its code or one of its name's words (or a run
// of words: "swiss fr"), or begins the name of a country or territory that
// uses the currency. Case, accents, spaces and punctuation do not count.
// The countries are read the first time a text is searched, not before.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/search/CurrencyCountries.h"
#include "ui/search/ListSearch.h"

namespace ui {

class CurrencySearch : public ListSearch {
 public:
  using CountrySource = std::function<CurrencyCountries()>;
  explicit CurrencySearch(CountrySource countries = &CurrencyCountries::LoadInstalled);

  std::vector<int> Matches(const QStringList& items, const QString& typed) override;
  QString Summary(const QString& typed, int matches) const override;
  // The items of the codes that `SetRecent`'s source gives, in its order.
  std::vector<int> Recent(const QStringList& items) override;

  // The codes of the currencies last picked, newest first; asked as a list
  // opens with nothing typed, not before.
  using RecentSource = std::function<std::vector<std::u16string>()>;
  void SetRecent(RecentSource recent) { m_recent = std::move(recent); }

 private:
  // An item's folded text and its words' starts lie in m_texts and
  // m_wordStarts, which all items share: a long list holds few blocks.
  struct Entry {
    std::uint32_t text;  // in m_texts
    std::uint16_t length;
    std::uint16_t words;
    std::uint32_t firstWord;                // in m_wordStarts
    const std::vector<QString>* countries;  // folded names of the countries using it
  };
  void Index(const QStringList& items);
  const std::vector<QString>& CountryKeysOf(const QString& code);
  bool Finds(const Entry& entry, const QString& folded) const;

  CountrySource m_source;
  RecentSource m_recent;
  std::optional<CurrencyCountries> m_countries;
  std::map<QString, std::vector<QString>> m_countryKeys;  // by currency code; its values stay put
  QStringList m_indexed;
  std::vector<Entry> m_entries;
  QString m_texts;
  std::vector<std::uint16_t> m_wordStarts;  // from the start of each item's text
  // The last search, which a longer text narrows rather than starting over.
  QString m_lastFolded;
  std::vector<int> m_lastMatches;
};

}  // namespace ui
