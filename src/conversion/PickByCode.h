// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A pick is a currency, not a place in a list: a list that gains, loses or
// reorders items goes on showing the currency it showed. These find where a
// currency stands in the drop-down lists, which sort their items
// (platform/window/ListOrder.h), from the item texts in any order, as
// CurrencyItemTexts gives them in table order.

// The position at which the lists filled with `items` show the item whose
// code (CurrencyItemCode) is `code`; none when `code` is empty or no item has
// it. With two items of the same code, the first of them in `items`.
std::optional<int> ListPositionOfCode(const std::vector<std::u16string>& items, std::u16string_view code);

// Where a list that is to show `code` goes: the code's position, or, when the
// items lack the code, `position` (the pick by place that the list had or the
// settings hold).
int PickByCode(const std::vector<std::u16string>& items, std::u16string_view code, int position);
