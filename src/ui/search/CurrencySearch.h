// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What typing into an open currency list finds. An item, "code name", is
// found when the text begins its code or one of its name's words (or a run
// of words: "swiss fr"), or begins the name of a country or territory that
// uses the currency. Case, accents, spaces and punctuation do not count.
// The countries are read the first time a text is searched, not before.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <map>
#include <vector>

#include "platform/qt/ListSearch.h"
#include "platform/qt/SearchText.h"
#include "ui/search/CurrencyCountries.h"

namespace ui {

class CurrencySearch : public platform::ListSearch {
 public:
  using CountrySource = std::function<CurrencyCountries()>;
  explicit CurrencySearch(CountrySource countries = &CurrencyCountries::LoadInstalled);

  std::vector<int> Matches(const QStringList& items, const QString& typed) override;
  QString Summary(const QString& typed, int matches) const override;

 private:
  struct Entry {
    platform::SearchKey item;                 // the code and the name
    const std::vector<QString>* countries;    // folded names of the countries using it
  };
  void Index(const QStringList& items);
  const std::vector<QString>& CountryKeysOf(const QString& code);
  static bool Finds(const Entry& entry, const QString& folded);

  CountrySource m_source;
  std::optional<CurrencyCountries> m_countries;
  std::map<QString, std::vector<QString>> m_countryKeys;  // by currency code; its values stay put
  QStringList m_indexed;
  std::vector<Entry> m_entries;
  // The last search, which a longer text narrows rather than starting over.
  QString m_lastFolded;
  std::vector<int> m_lastMatches;
};

}  // namespace ui
