// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <string>
#include <string_view>

namespace ui {

// Names of currencies and countries in the language in use, from iso-codes'
// gettext catalogues (iso_4217, iso_3166-1): the translation of the name the
// list gives, or else of iso-codes' English name of the code. Nothing is read
// before the first name is asked for in a language other than English, and
// each file once per language.

// The language whose names are given from now on (UseLanguage calls it).
void UseNamesLanguage(const QLocale& locale);

// Whether names are given as the lists and iso-codes write them, in
// English, so that CurrencyName and CountryName always give their fallback.
bool NamesAsListed();

// The name of the currency `code` (such as "EUR"), or `fallback` (the list's
// own name) in English, for a code iso-codes does not know, or when its
// catalogue has no translation of it.
std::u16string CurrencyName(std::u16string_view code, std::u16string_view fallback);

// The name of the country `code` (ISO 3166-1 alpha-2, such as "DE"), or
// `fallback` as for a currency.
std::u16string CountryName(std::u16string_view code, std::u16string_view fallback);

}  // namespace ui
