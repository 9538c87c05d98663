// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/DollarRates.h"

#include <algorithm>
#include <cmath>

#include "feed/FeedError.h"
#include "feed/RateDate.h"

namespace feed {

void CheckDollarRate(const DollarRate& rate, const std::string& what) {
  if (!std::isfinite(rate.perDollar) || rate.perDollar <= 0.0) {
    throw FeedError(what + ": the rate of " + rate.code + " per dollar is out of range");
  }
}

std::vector<DollarRate> RebaseOnDollar(const ReferenceRates& source, const std::string& what) {
  const auto dollar = std::find_if(source.rates.begin(), source.rates.end(),
                                   [](const EuroRate& rate) { return rate.code == "USD"; });
  if (dollar == source.rates.end()) {
    throw FeedError(what + ": no US dollar (USD) rate among the rates of " + DateInWords(source.date) +
                    "; the list's rates are per dollar");
  }
  const double dollarsPerEuro = dollar->perEuro;

  std::vector<DollarRate> rebased;
  rebased.reserve(source.rates.size());
  rebased.push_back({"EUR", 1.0 / dollarsPerEuro});
  for (const EuroRate& rate : source.rates) {
    if (rate.code != "USD") rebased.push_back({rate.code, rate.perEuro / dollarsPerEuro});
  }
  // Extreme source values can overflow or vanish in the division.
  for (const DollarRate& rate : rebased) CheckDollarRate(rate, what);
  return rebased;
}

}  // namespace feed
