// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/PickByCode.h"

#include <algorithm>

#include "conversion/CurrencyItem.h"
#include "platform/window/ListOrder.h"

// Finds the first item with the code in the order given, then counts the items that sort before
// it, so the items need no sorting: given C, A, B with the code on B, only A sorts before it and
// the position is 1.
std::optional<int> ListPositionOfCode(const std::vector<std::u16string>& items, std::u16string_view code) {
  if (code.empty()) return std::nullopt;
  const auto item = std::find_if(items.begin(), items.end(),
                                 [code](const std::u16string& text) { return CurrencyItemCode(text) == code; });
  if (item == items.end()) return std::nullopt;
  // Its place in a sorted list: the items that sort before it.
  return static_cast<int>(std::count_if(items.begin(), items.end(), [&](const std::u16string& text) {
    return platform::ListItemSortsBefore(text, *item);
  }));
}

// The fallback is returned as it came, without a check against the number of items.
int PickByCode(const std::vector<std::u16string>& items, std::u16string_view code, int position) {
  return ListPositionOfCode(items, code).value_or(position);
}
