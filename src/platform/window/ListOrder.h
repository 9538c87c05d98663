// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The order of a sorted drop-down list: a plain comparison of UTF-16 code
// units, case and accents counting as their code values ("EUR" < "GBP" <
// "USD" < "eur"). Anything that mimics such a list (a test view) uses this.
inline bool ListItemSortsBefore(std::u16string_view a, std::u16string_view b) { return a < b; }

// Sorts items for a sorted list as adding them one at a time in their order
// would place them: a stable sort, equal items keeping their turn. `textOf`
// gives an item's text. Each item's first four code units are packed into one
// number whose order is theirs, so that most comparisons are one of numbers
// and only items that agree on those units compare their texts.
template <class List, class TextOf>
void SortListItems(List& items, TextOf textOf) {
  using Index = typename List::size_type;
  struct Entry {
    std::uint64_t prefix;
    Index index;
  };
  std::vector<Entry> entries;
  entries.reserve(static_cast<std::size_t>(items.size()));
  for (Index i = 0; i < items.size(); ++i) {
    const std::u16string_view text = textOf(items[i]);
    std::uint64_t prefix = 0;
    // A shorter text pads with zero, which sorts it first or leaves the tie
    // to the comparison of the texts.
    for (std::size_t k = 0; k < 4; ++k) prefix = prefix << 16 | (k < text.size() ? text[k] : 0u);
    entries.push_back({prefix, i});
  }
  std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    return ListItemSortsBefore(textOf(items[a.index]), textOf(items[b.index]));
  });
  List sorted;
  sorted.reserve(items.size());
  for (const Entry& entry : entries) sorted.push_back(std::move(items[entry.index]));
  items = std::move(sorted);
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
    selected +=
        static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), items[selected], before) - sorted.begin());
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
