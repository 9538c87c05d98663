// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace feed {

// A rate as the source writes it: a plain decimal number and nothing else (no
// blanks, no sign, no "inf" or "nan"), finite. Zero and negative values are
// returned; judging them is the caller's business.
std::optional<double> ParseSourceRate(std::string_view text);

// A rate for the list: fixed notation (no exponent, which a human reading the
// list would trip over), rounded to six significant digits and keeping its
// trailing zeros, so that every written rate carries six of them. Values of a
// million or more keep all their integer digits.
std::string FormatListRate(double rate);

}  // namespace feed
