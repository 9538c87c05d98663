// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace platform {

// The order of a sorted drop-down list: a plain comparison of UTF-16 code
// units, case and accents counting as their code values ("EUR" < "GBP" <
// "USD" < "eur"). Anything that mimics such a list (a test view) uses this.
inline bool ListItemSortsBefore(std::u16string_view a, std::u16string_view b) { return a < b; }

// Adds `added` to the sorted `items` as adding them one at a time in their
// order would, each after the equal ones already there, but in
// O(n log n): the added items sorted stably, then merged behind their equals.
// `textOf` gives an item's text. Returns the new position of the item that was
// at `selected`, which stays -1 when it is -1.
template <class List, class TextOf>
int AddSortedListItems(List& items, List added, TextOf textOf, int selected) {
  const auto before = [&](const auto& a, const auto& b) { return ListItemSortsBefore(textOf(a), textOf(b)); };
  std::stable_sort(added.begin(), added.end(), before);
  if (selected >= 0) {
    // Only added items that sort before the selected one land ahead of it.
    selected += static_cast<int>(std::lower_bound(added.begin(), added.end(), items[selected], before) - added.begin());
  }
  if (items.empty()) {
    items = std::move(added);
    return selected;
  }
  List merged;
  merged.reserve(items.size() + added.size());
  std::merge(items.begin(), items.end(), added.begin(), added.end(), std::back_inserter(merged), before);
  items = std::move(merged);
  return selected;
}

}  // namespace platform
