// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace fuzz_model {

// Whether an amount field shows the computed result `expected` as results
// are written: empty for a result that is not finite; else a number ("-"
// only for a negative result, digits without a superfluous leading zero,
// optionally "." and decimals, the last not "0") within half its last
// decimal of the result. A result of 0.1 and more, or a negative one, has at
// most five decimals; a positive one below 0.1 shows six significant digits
// and so has at most six, and at most fifteen decimals.
//
// `keptItsText`: the field shows what it showed before. A field whose amount
// comes out the same again (to the few units of a double's last place by
// which two ways of computing it differ) keeps its text, so its text may be
// that of an amount up to 1e-13 of the result's size away.
bool ShowsResult(std::u16string_view field, double expected, bool keptItsText);

}  // namespace fuzz_model
