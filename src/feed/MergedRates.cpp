// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/MergedRates.h"

#include <algorithm>
#include <map>

namespace feed {

// Joins days of rates from several sources into one rate per currency. Dated comes before
// MergeRates, which compares dates rate by rate; ActiveCurrencies can narrow a day before that.
std::vector<DatedRate> Dated(const DollarDay& day) {
  std::vector<DatedRate> dated;
  dated.reserve(day.rates.size());
  for (const DollarRate& rate : day.rates) dated.push_back({rate.code, rate.perDollar, day.date});
  return dated;
}

DollarDay ActiveCurrencies(DollarDay day, const CurrencyNames& names) {
  std::erase_if(day.rates, [&](const DollarRate& rate) { return !names.IsActive(rate.code); });
  return day;
}

std::vector<DatedRate> MergeRates(const std::vector<std::vector<DatedRate>>& sources) {
  std::vector<DatedRate> merged;
  std::map<std::string, std::size_t, std::less<>> at;
  for (const std::vector<DatedRate>& source : sources) {
    for (const DatedRate& rate : source) {
      // Maps a code to its index in merged; for a code already there, emplace changes nothing and
      // returns the old index. A EUR rate of 5 May thus replaces one of 3 May in the same place.
      const auto [found, added] = at.emplace(rate.code, merged.size());
      if (added) {
        merged.push_back(rate);
      } else if (merged[found->second].date < rate.date) {
        // Only strictly newer: an earlier source keeps its rate of the same day.
        merged[found->second] = rate;
      }
    }
  }
  return merged;
}

}  // namespace feed
