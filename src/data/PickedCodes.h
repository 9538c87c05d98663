// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The currencies picked in lists 1, 2 and 3 kept by their codes, in the
// settings store beside the positions "Currency1".."Currency3" as the values
// "Currency1Code", "Currency2Code" and "Currency3Code": strings of 260
// bytes, as the store writes every value, read and written with the
// positions (data/SettingsStore.h). A position names a different currency
// once the list grows, shrinks or reorders; the code does not. The positions
// stay, for versions that know only them.
//
// Each value holds the code, one space and the position it was saved beside:
// "EUR 43". A version that knows only positions rewrites the position and
// leaves the code; the two then disagree, and the position, the later pick,
// counts.

#include <optional>
#include <string>
#include <string_view>

#include "data/AppGlobals.h"

// Whether `text` is a code as the store keeps it: three ASCII letters or
// digits. A pick of another code is kept as none.
bool IsKeptCurrencyCode(std::u16string_view text);

// The value stored for a pick of `code` saved at `position` (the decimal text
// the position is saved as); empty when `code` is not a kept code.
std::u16string KeptCodeValue(std::u16string_view code, std::u16string_view position);

// The code that a stored value keeps for the pick stored as `position`; none
// when the value is not of the form KeptCodeValue writes (damage, or not the
// program's) or was saved beside another position.
std::optional<std::u16string> KeptCode(std::u16string_view value, std::u16string_view position);

// The value name of the code kept beside `setting` (Currency1..3).
std::u16string PickedCodeName(AppGlobals::Setting setting);

// pickedCodes' entry for `setting` (Currency1..3).
std::u16string& PickedCode(AppGlobals::Setting setting);
