// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "feed/RateDate.h"

namespace feed {

// One entry of the source: units of the currency per one euro.
struct EuroRate {
  std::string code;
  double perEuro = 0.0;
};

// The rates of one day, in the order the source lists them.
struct ReferenceRates {
  CalendarDate date;
  std::vector<EuroRate> rates;
};

// The largest input the tool reads; a daily file is under two kilobytes.
inline constexpr std::size_t kMaxRateFileBytes = 1024 * 1024;

// What a rate file may hold, for the checks that differ between the daily
// file and the history.
struct RateFileShape {
  bool oneDay = true;         // exactly one dated set, or at least one
  const char* sizeNote = "";  // follows the size limit in its message: what a file of the kind weighs
};

// The reader behind every rate file: at most kMaxRateFileBytes, well-formed
// XML without a document type, an "Envelope" root, and every "Cube" with a
// "time" attribute a dated set whose entries pass the entry checks (a code of
// three letters A-Z, not the euro, a positive finite rate, each code once in
// its set). The sets come in the file's order. Throws FeedError naming `what`.
std::vector<ReferenceRates> ReadRateSets(std::string_view bytes, const std::string& what, const RateFileShape& shape);

}  // namespace feed
