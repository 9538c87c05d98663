// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "feed/CurrencyApiRates.h"
#include "feed/CurrencyNames.h"
#include "feed/RateDate.h"

namespace feed {

// A rate per US dollar with the day it is of.
struct DatedRate {
  std::string code;
  double perDollar = 0.0;
  CalendarDate date;
  bool operator==(const DatedRate&) const = default;
};

// Every rate of one day, dated with it.
std::vector<DatedRate> Dated(const DollarDay& day);

// The currency API's day narrowed to the currencies in circulation: its
// crypto-assets and retired codes are no currency a traveller pays with.
DollarDay ActiveCurrencies(DollarDay day, const CurrencyNames& names);

// One rate per currency from several sources: the one of the newest date,
// and on the same date the one of the source given first. Currencies come in
// the order in which the sources, read in turn, first name them.
std::vector<DatedRate> MergeRates(const std::vector<std::vector<DatedRate>>& sources);

}  // namespace feed
