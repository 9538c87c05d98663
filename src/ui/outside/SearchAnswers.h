// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "ui/outside/ListRates.h"

namespace ui {

// One conversion a search of the desktop shows.
struct SearchResult {
  QString id;           // what the shell hands back to name it again
  QString name;         // "100 EUR = 113.61 USD", in the locale's forms
  QString description;  // the rates' date
  QString copied;       // what activating it copies: the converted amount
  QString amount;       // the amount read and its currency, for the window
  QString from;
  QString to;
};

// The answers of the desktop's search, from the list the window would use,
// read once and read again only when the stored list changed.
class SearchAnswers {
  Q_DECLARE_TR_FUNCTIONS(SearchAnswers)

 public:
  // The conversions a search asks for: into the currencies it names, or
  // the user's three. None for a search that is no conversion.
  std::vector<SearchResult> Answer(const QStringList& words);
  // A result again from its id; none for an id of no result.
  std::optional<SearchResult> Result(const QString& id);

 private:
  std::optional<SearchResult> Make(const std::u16string& amount, std::size_t from, std::size_t to);

  ListRates rates_;
};

}  // namespace ui
