// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The positions that the three lists start on when no settings are stored,
// in a list of `items` (item texts in the order shown): the currency of the
// user's locale, then the euro, then the dollar, each once; a place left
// over (the locale's money being one of those two) takes the first item not
// taken. Nothing when the locale's currency is not among the items: the
// first item everywhere, as a stored "0" gives.
std::optional<std::array<int, 3>> FirstStartPositions(const std::vector<std::u16string>& items,
                                                      std::u16string_view localeCurrency);
