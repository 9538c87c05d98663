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

// Sorts items for a sorted list as adding them one at a time in their order
// would place them: a stable sort, equal items keeping their turn. `textOf`
// gives an item's text.
template <class List, class TextOf>
void SortListItems(List& items, TextOf textOf) {
  std::stable_sort(items.begin(), items.end(),
                   [&](const auto& a, const auto& b) { return ListItemSortsBefore(textOf(a), textOf(b)); });
}

// Adds `sorted` (sorted by SortListItems) to the sorted `items` as adding
// them one at a time would, each after the equal ones already there: one
// merge, in which the items already there go first among equals. Returns the
// new position of the item that was at `selected`, which stays -1 when it is
// -1.
template <class List, class TextOf>
int MergeSortedListItems(List& items, const List& sorted, TextOf textOf, int selected) {
  const auto before = [&](const auto& a, const auto& b) { return ListItemSortsBefore(textOf(a), textOf(b)); };
  if (selected >= 0) {
    // Only added items that sort before the selected one land ahead of it.
    selected += static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), items[selected], before) - sorted.begin());
  }
  if (items.empty()) {
    items = sorted;
    return selected;
  }
  List merged;
  merged.reserve(items.size() + sorted.size());
  std::merge(items.begin(), items.end(), sorted.begin(), sorted.end(), std::back_inserter(merged), before);
  items = std::move(merged);
  return selected;
}

}  // namespace platform
