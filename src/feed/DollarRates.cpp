// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/DollarRates.h"

#include <algorithm>

#include "data/RateRange.h"
#include "feed/FeedError.h"
#include "feed/RateDate.h"
#include "feed/RateNumbers.h"

namespace feed {

namespace {

// Extreme source values can overflow or vanish in the division, and a finite
// one can still be absurd.
void CheckPerDollar(const std::string& code, double perDollar, const std::string& what) {
  if (IsPlausibleRate(perDollar)) return;
  throw FeedError(what + ": the rate of " + code + " per dollar is out of range (" + ShortestText(kFewestPerDollar) +
                  " to " + ShortestText(kMostPerDollar) + ")");
}

}  // namespace

// Shares CheckPerDollar with PerDollar, so rates read per dollar and rates divided out of euro
// rates meet the same band and the same message.
void CheckDollarRate(const DollarRate& rate, const std::string& what) {
  CheckPerDollar(rate.code, rate.perDollar, what);
}

// The result is the divisor in PerDollar, so a source without a USD entry has to throw here.
double DollarsPerEuro(const ReferenceRates& source, const std::string& what) {
  const auto dollar =
      std::find_if(source.rates.begin(), source.rates.end(), [](const EuroRate& rate) { return rate.code == "USD"; });
  if (dollar == source.rates.end()) {
    throw FeedError(what + ": no US dollar (USD) rate among the rates of " + DateInWords(source.date) +
                    "; the list's rates are per dollar");
  }
  return dollar->perEuro;
}

// Both inputs are units per euro, so the euro cancels out: at 1.25 dollars and 160 yen per euro, a
// dollar is 160 / 1.25 = 128 yen.
double PerDollar(const std::string& code, double perEuro, double dollarsPerEuro, const std::string& what) {
  const double perDollar = perEuro / dollarsPerEuro;
  // Tests the quotient, since two ordinary-looking inputs can still divide to an absurd one.
  CheckPerDollar(code, perDollar, what);
  return perDollar;
}

std::vector<DollarRate> RebaseOnDollar(const ReferenceRates& source, const std::string& what) {
  const double dollarsPerEuro = DollarsPerEuro(source, what);
  std::vector<DollarRate> rebased;
  rebased.reserve(source.rates.size());
  // The euro is the unit the source counts in, so its 1.0 is supplied here.
  rebased.push_back({"EUR", PerDollar("EUR", 1.0, dollarsPerEuro, what)});
  for (const EuroRate& rate : source.rates) {
    // A single rate out of range throws and abandons the whole result.
    if (rate.code != "USD") rebased.push_back({rate.code, PerDollar(rate.code, rate.perEuro, dollarsPerEuro, what)});
  }
  return rebased;
}

}  // namespace feed
