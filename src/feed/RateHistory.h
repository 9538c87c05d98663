// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "feed/ReferenceRates.h"

namespace feed {

// The source's history file: the daily file's Envelope holding one dated
// "Cube" per working day, the newest first.
struct RateHistory {
  std::vector<ReferenceRates> days;  // oldest first, each date once
};

// Reads a history file with the daily file's reader, its limits and its
// refusals, for every dated set. The file must hold at least one set; two
// sets of one date, or a day without a US dollar rate (the rates are rebased
// on it), refuse it. Throws FeedError naming `what`.
RateHistory ReadRateHistory(std::string_view bytes, const std::string& what);

}  // namespace feed
