// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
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

// Sorts entries by their 64-bit `prefix`, equal ones keeping their order: a
// byte at a time from the lowest (a radix sort, a few passes over the entries
// whatever their number), skipping the bytes that every prefix shares.
template <class Entry>
void SortByPrefix(std::vector<Entry>& entries) {
  if (entries.size() < 2) return;
  constexpr std::size_t kBytes = 8;
  const auto byteOf = [](const Entry& entry, std::size_t b) { return entry.prefix >> (8 * b) & 0xFFu; };
  std::vector<std::array<std::size_t, 256>> counts(kBytes);
  for (const Entry& entry : entries) {
    for (std::size_t b = 0; b < kBytes; ++b) ++counts[b][byteOf(entry, b)];
  }
  std::vector<Entry> moved(entries.size());
  for (std::size_t b = 0; b < kBytes; ++b) {
    auto& count = counts[b];
    if (count[byteOf(entries.front(), b)] == entries.size()) continue;
    std::size_t start = 0;
    for (std::size_t& c : count) start += std::exchange(c, start);
    for (const Entry& entry : entries) moved[count[byteOf(entry, b)]++] = entry;
    entries.swap(moved);
  }
}

// Sorts items for a sorted list as adding them one at a time in their order
// would place them: equal items keep their turn. `textOf` gives an item's
// text. Each item's first four code units are packed into one number whose
// order is theirs, and the items are sorted by those numbers alone; only a run
// of items that agree on them is then sorted by the texts. So a list whose
// items differ early (currency codes) never reads its texts while it sorts,
// and a long list does not wait on memory for texts spread over the heap.
template <class List, class TextOf>
void SortListItems(List& items, TextOf textOf) {
  using Index = typename List::size_type;
  struct Entry {
    std::uint64_t prefix;
    Index index;
  };
  const List& constItems = items;  // reading them does not detach a shared list
  std::vector<Entry> entries;
  entries.reserve(static_cast<std::size_t>(items.size()));
  for (Index i = 0; i < constItems.size(); ++i) {
    const std::u16string_view text = textOf(constItems[i]);
    std::uint64_t prefix = 0;
    // A shorter text pads with zero, which sorts it first or leaves the tie
    // to the comparison of the texts.
    for (std::size_t k = 0; k < 4; ++k) prefix = prefix << 16 | (k < text.size() ? text[k] : 0u);
    entries.push_back({prefix, i});
  }
  SortByPrefix(entries);
  for (auto run = entries.begin(); run != entries.end();) {
    const auto end =
        std::find_if(run + 1, entries.end(), [&](const Entry& entry) { return entry.prefix != run->prefix; });
    if (end - run > 1) {
      std::stable_sort(run, end, [&](const Entry& a, const Entry& b) {
        return ListItemSortsBefore(textOf(constItems[a.index]), textOf(constItems[b.index]));
      });
    }
    run = end;
  }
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
