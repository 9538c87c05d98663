// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/FirstPicks.h"

#include <algorithm>

#include "conversion/CurrencyItem.h"

namespace {

// Picks three start positions by looking up preferred codes in the item texts, then fills the
// remaining places from the top of the list.
int PositionOf(const std::vector<std::u16string>& items, std::u16string_view code) {
  const auto found = std::find_if(items.begin(), items.end(), [&](const std::u16string& item) {
    // The space must follow the code directly, so looking up "USD" does not stop at an item that
    // begins "USDX ".
    return CurrencyItemCode(item) == code && item.size() > code.size() && item[code.size()] == u' ';
  });
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

std::optional<std::array<int, 3>> FirstStartPositions(const std::vector<std::u16string>& items,
                                                      std::u16string_view localeCurrency) {
  // Past this check at least one position is sure to be taken, which the later `taken.back()`
  // relies on.
  if (localeCurrency.empty() || PositionOf(items, localeCurrency) < 0) return std::nullopt;
  std::vector<int> taken;
  for (const std::u16string_view code : {localeCurrency, std::u16string_view(u"EUR"), std::u16string_view(u"USD")}) {
    const int at = PositionOf(items, code);
    if (at >= 0 && std::find(taken.begin(), taken.end(), at) == taken.end()) taken.push_back(at);
  }
  // With items AUD, EUR, USD and locale EUR, `taken` is 1, 2 by now, and this adds 0.
  for (int at = 0; taken.size() < 3 && at < static_cast<int>(items.size()); ++at) {
    if (std::find(taken.begin(), taken.end(), at) == taken.end()) taken.push_back(at);
  }
  // A list of fewer than three items repeats its last.
  while (taken.size() < 3) taken.push_back(taken.back());
  return std::array<int, 3>{taken[0], taken[1], taken[2]};
}
