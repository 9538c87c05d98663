// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace platform {

// The order of a sorted drop-down list: a plain comparison of UTF-16 code
// units, case and accents counting as their code values ("EUR" < "GBP" <
// "USD" < "eur"). Anything that mimics such a list (a test view) uses this.
inline bool ListItemSortsBefore(std::u16string_view a, std::u16string_view b) { return a < b; }

}  // namespace platform
