// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/RateHistory.h"

#include <algorithm>

#include "feed/DollarRates.h"
#include "feed/FeedError.h"
#include "feed/RateSets.h"

namespace feed {

RateHistory ReadRateHistory(std::string_view bytes, const std::string& what) {
  RateHistory history{
      ReadRateSets(bytes, what, RateFileShape{false, "a history of 90 days is about a hundred kilobytes"})};
  // The source writes the newest day first; the chart wants time running on.
  // Turning its order round moves each day once, where a sort would copy
  // them about.
  const auto earlier = [](const ReferenceRates& a, const ReferenceRates& b) { return a.date < b.date; };
  if (std::is_sorted(history.days.rbegin(), history.days.rend(), earlier)) {
    std::reverse(history.days.begin(), history.days.end());
  } else {
    std::stable_sort(history.days.begin(), history.days.end(), earlier);
  }
  const auto twice =
      std::adjacent_find(history.days.begin(), history.days.end(),
                         [](const ReferenceRates& a, const ReferenceRates& b) { return a.date == b.date; });
  if (twice != history.days.end()) {
    throw FeedError(what + ": two sets of rates for " + DateInWords(twice->date) + "; each day has one");
  }
  // Every day is rebased when a pair is drawn; a day that cannot be (no
  // dollar rate, or a rate out of range per dollar) refuses the file now,
  // with the day named, rather than a chart later.
  // (Checked as RebaseOnDollar would rebase it, without building the list.)
  for (const ReferenceRates& day : history.days) {
    const double dollarsPerEuro = DollarsPerEuro(day, what);
    PerDollar("EUR", 1.0, dollarsPerEuro, what);
    for (const EuroRate& rate : day.rates) {
      if (rate.code != "USD") PerDollar(rate.code, rate.perEuro, dollarsPerEuro, what);
    }
  }
  return history;
}

}  // namespace feed
