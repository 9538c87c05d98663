// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "feed/CurrencyNames.h"
#include "feed/MergedRates.h"

namespace feed {

struct ConvertedList {
  std::string bytes;               // the list in the program's 8-bit code page
  std::vector<std::string> notes;  // things worth telling that did not stop it
};

// A source file and how messages name it.
struct SourceFile {
  std::string_view bytes;
  std::string what;
};

// The reference-rate file's day rebased on the dollar: the euro first, then
// the source's order. Throws FeedError.
DollarDay ReferenceDay(const SourceFile& file);

// The currency API file's day, its currencies in circulation only. Throws
// FeedError.
DollarDay CurrencyApiDay(const SourceFile& file, const CurrencyNames& names);

// The list of merged rates: its date is the newest of theirs, and each record
// of an older day carries its own. `version` goes into "<version>" (an empty
// one leaves it out). A code that no name source knows is kept, with the
// code standing as its name, and noted. Throws FeedError when there is no
// rate at all.
ConvertedList ListFromDatedRates(const std::vector<DatedRate>& rates, const CurrencyNames& names,
                                 std::string_view version);

// The whole conversion without any file or process: a daily reference-rate
// file, and the currency API's file of the same kind of day when given, in,
// the currency list out, each currency at the rate of the newer source (the
// reference rates' on the same day). Throws FeedError, also for a currency
// API file that is no plausible share of the day (CheckPlausibleShare against
// the reference rates' currencies).
ConvertedList ListFromRates(const SourceFile& reference, const std::optional<SourceFile>& currencyApi,
                            const CurrencyNames& names, std::string_view version);

}  // namespace feed
