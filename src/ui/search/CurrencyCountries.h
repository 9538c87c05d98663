// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The countries and territories that use each currency, by their names:
// the names are iso-codes' (iso_3166-1.json, the English name and the
// common one where it has one, and the name in the user's language), the currency each uses is the one of Qt's
// locale data for that territory. Every country name the program searches
// comes from here.

#include <QHash>
#include <QString>
#include <QStringList>
#include <string>

namespace ui {

class CurrencyCountries {
 public:
  // No names: a search finds by codes and currency names alone.
  CurrencyCountries() = default;

  // From the iso-codes territory list at `path`; none when it cannot be
  // read or is not such a list.
  static CurrencyCountries Load(const std::string& path);
  // From the system's list, or the one the installed services name.
  static CurrencyCountries LoadInstalled();

  // The names of the territories that use the currency `code`.
  QStringList NamesUsing(const QString& code) const { return m_names.value(code); }
  bool empty() const { return m_names.isEmpty(); }

 private:
  QHash<QString, QStringList> m_names;
};

}  // namespace ui
