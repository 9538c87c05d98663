// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CCurrencyTable;

// The text of a currency list item and what is read back from it. Every view
// of the lists (the dialog's drop-down lists, the tests' lists) uses these, so
// that items are built and labelled the same way everywhere; their order is
// the drop-down list order of platform/window/ListOrder.h.

// "code name": the row's code, one space and the row's name.
std::u16string CurrencyItemText(std::u16string_view code, std::u16string_view name);

// The item texts of every row of the table, in row order; a row without a
// name (lists of unequal length) gives none. A row of the user's own says so
// after its name: "ARB Argentine peso (your rate)".
std::vector<std::u16string> CurrencyItemTexts(const CCurrencyTable& table);

// The first three characters of an item's text (all of it when shorter): the
// code of a three-letter currency, which is what the code label shows and what
// the engine looks up in the table.
std::u16string_view CurrencyItemCode(std::u16string_view itemText);
