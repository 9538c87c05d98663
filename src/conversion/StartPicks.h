// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

// The positions the three currency lists start on, when filled with `items`
// (item texts in any order, as PickByCode.h takes them): each list's kept
// code where the items hold it, else the stored Currency1..3 position as
// atoi reads it (a number beyond an int reaches no item: -1); or, when no
// settings were ever stored, the first-start picks of FirstPicks.h for the
// user's locale. Whatever shows the user's three currencies starts here.
std::array<int, 3> StartPositions(const std::vector<std::u16string>& items);
