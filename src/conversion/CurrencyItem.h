// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The text of a currency list item and what is read back from it. Every view
// of the lists (the dialog's drop-down lists, the tests' lists) uses these, so
// that items are built, sorted and labelled the same way everywhere.

// "code name": the row's code, one space and the row's name.
std::u16string CurrencyItemText(std::u16string_view code, std::u16string_view name);

// The first three characters of an item's text (all of it when shorter): the
// code of a three-letter currency, which is what the code label shows and what
// the engine looks up in the table.
std::u16string_view CurrencyItemCode(std::u16string_view itemText);

// The order of a sorted currency list: plain UTF-16 code-unit order, the same
// for every user and locale. Codes are upper-case Latin letters, so this is
// alphabetical by code for every list the program ships or downloads.
bool CurrencyItemLess(std::u16string_view a, std::u16string_view b);
