// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/FirstPicks.h"

#include <algorithm>
#include <optional>

#include "conversion/PickByCode.h"

// Collects different list positions in order of preference, the four currencies first and then the
// places from 0 up, and takes no more once it has three.
std::array<int, 3> FirstStartPositions(const std::vector<std::u16string>& items, std::u16string_view localeCurrency) {
  std::vector<int> taken;
  const auto take = [&taken](int at) {
    // The locale's currency may itself be the euro, dollar or pound: with EUR as locale, the
    // second EUR is dropped here.
    if (taken.size() < 3 && std::find(taken.begin(), taken.end(), at) == taken.end()) taken.push_back(at);
  };
  for (const std::u16string_view code :
       {localeCurrency, std::u16string_view(u"EUR"), std::u16string_view(u"USD"), std::u16string_view(u"GBP")}) {
    if (const std::optional<int> at = ListPositionOfCode(items, code)) take(*at);
  }
  for (int at = 0; at < static_cast<int>(items.size()); ++at) take(at);
  if (taken.empty()) return {0, 0, 0};
  // A list of fewer than three items repeats its last.
  while (taken.size() < 3) taken.push_back(taken.back());
  return {taken[0], taken[1], taken[2]};
}
