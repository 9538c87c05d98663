// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "feed/DollarRates.h"
#include "feed/RateDate.h"

namespace feed {

// One day of rates per US dollar.
struct DollarDay {
  CalendarDate date;
  std::vector<DollarRate> rates;  // in the file's order, without the dollar
};

// Reads the open currency API's file of rates per dollar,
// {"date": "YYYY-MM-DD", "usd": {"eur": 0.88, ...}}, with the limits of the
// reference-rate reader: at most kMaxRateFileBytes, JSON without a key twice
// in any object, a date, a "usd" object whose every value is a rate that
// CheckDollarRate takes. Its codes are lower case and include crypto-assets
// and retired currencies; those of three letters come back in capitals, the
// others are left out. Throws FeedError naming `what`.
DollarDay ReadCurrencyApiRates(std::string_view bytes, const std::string& what);

}  // namespace feed
