// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/SourceShare.h"

#include <algorithm>

#include "feed/FeedError.h"

namespace feed {

// Judges a day by its codes alone, not its rates: CodesOf reduces it to a set, which
// CheckPlausibleShare holds against the neighbours and then the earlier codes.
CodeSet CodesOf(const DollarDay& day) {
  CodeSet codes;
  for (const DollarRate& rate : day.rates) codes.insert(rate.code);
  return codes;
}

void CheckPlausibleShare(const DollarDay& day, const CodeSet& expected, const std::string& what) {
  const CodeSet given = CodesOf(day);
  for (const char* code : kNeighbourCodes) {
    if (!given.contains(code)) throw FeedError(what + " has no rate for " + code);
  }
  const auto kept =
      std::count_if(expected.begin(), expected.end(), [&](const std::string& code) { return given.contains(code); });
  // Doubling avoids the rounding of an integer half: of 5 expected, 2 kept are refused (4 < 5) and
  // 3 pass; an empty `expected` passes.
  if (static_cast<std::size_t>(kept) * 2 < expected.size()) {
    throw FeedError(what + " has rates for " + std::to_string(kept) + " of the " + std::to_string(expected.size()) +
                    " currencies it gave before, fewer than half");
  }
}

}  // namespace feed
