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

// The shortest text that reads back as `value` ("1e-07", "10000000000"): a
// rate as a message names it, with every digit that tells it apart.
std::string ShortestText(double value);

// A rate for the list: fixed notation (no exponent, which a human reading the
// list would trip over), rounded to six significant digits and keeping its
// trailing zeros, so that every written rate carries six of them. Values of a
// million or more keep all their integer digits.
std::string FormatListRate(double rate);

}  // namespace feed
