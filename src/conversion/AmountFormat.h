// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// How an amount the engine computed is written into a field, and how it is
// written in full where it must be read back unchanged. Always with "." and
// without digit groups, whatever the user's locale.

// The most decimals a result is written with. The smallest result of one
// unit of the shipped list (1 IRR in troy ounces of gold, about 1.8e-10)
// still shows six significant digits at fifteen decimals; anything below
// 5e-16 is no amount of any currency and shows as 0.
inline constexpr int kMostDecimals = 15;

// The amount as the fields show it: "%0.5lf", then trailing zeros and a bare
// trailing "." removed. A positive amount below 0.1 gets as many decimals as
// six significant digits need (so that it is within 0.0005 % of the exact
// value), up to kMostDecimals: 1 VND in dollars is "0.0000385388", not
// "0.00004". A negative amount keeps five decimals ("-0" when too small for
// them). A value that is not finite gives the empty text.
std::u16string PrintAmount(double amount);

// The amount in full: seventeen significant digits in fixed notation, which
// read back as the same double. The empty text for a value that is not finite.
std::u16string PrintExactAmount(double amount);

// Whether the text is a plain number ("0.0000385388", "12") holding at least
// the seventeen significant digits that PrintExactAmount writes.
bool HoldsExactDigits(std::u16string_view text);
