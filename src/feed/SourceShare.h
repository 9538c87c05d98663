// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <set>
#include <string>
#include <vector>

#include "feed/CurrencyApiRates.h"

namespace feed {

// The currencies every day of rates holds beside the dollar: a file without
// them is a damaged or emptied one, however well formed.
inline constexpr const char* kNeighbourCodes[] = {"EUR", "GBP", "JPY"};

using CodeSet = std::set<std::string, std::less<>>;

// The codes of a day's rates.
CodeSet CodesOf(const DollarDay& day);

// Throws FeedError naming `what` unless `day` holds a plausible share of
// what it is expected to give: the neighbours, and at least half of the
// currencies of `expected` (what the source gave the last time).
void CheckPlausibleShare(const DollarDay& day, const CodeSet& expected, const std::string& what);

}  // namespace feed
