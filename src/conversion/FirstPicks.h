// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The positions that the three lists start on when no settings are stored,
// for lists filled with `items` (item texts in any order, as ListPositionOfCode
// takes them): the first three different currencies of the user's locale's
// (`localeCurrency`, when the items hold it), the euro, the dollar and the
// pound. Where the items lack some of those, the first positions not taken
// fill in; only a list of fewer than three items shows one currency twice.
std::array<int, 3> FirstStartPositions(const std::vector<std::u16string>& items, std::u16string_view localeCurrency);
