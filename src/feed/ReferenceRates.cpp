// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/ReferenceRates.h"

namespace feed {

// Reads a daily file through ReadRateSets, which refuses no sets and, with oneDay true, several,
// so front() exists.
ReferenceRates ReadReferenceRates(std::string_view bytes, const std::string& what) {
  std::vector<ReferenceRates> sets =
      ReadRateSets(bytes, what, RateFileShape{true, "a daily rate file is a few kilobytes"});
  return std::move(sets.front());
}

}  // namespace feed
