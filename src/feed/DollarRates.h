// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "feed/ReferenceRates.h"

namespace feed {

// One record of the list: units of the currency per one US dollar.
struct DollarRate {
  std::string code;
  double perDollar = 0.0;
};

// Every per-dollar rate that goes into a list passes here, whichever source
// gave it: a number in the band of plausible rates (data/RateRange.h), so
// that no spelling of an absurd number reaches a list or a chart. Throws
// FeedError naming `what` and the currency otherwise.
void CheckDollarRate(const DollarRate& rate, const std::string& what);

// The source's rates rebased on the US dollar: the euro first, then every
// other currency in the source's order. The dollar itself is left out: the
// list reader always puts it first as its base row, and a record for it
// would give the table a second one. Throws FeedError (naming `what`) when
// the source has no dollar rate or a rate per dollar is out of the plausible
// band (CheckDollarRate).
std::vector<DollarRate> RebaseOnDollar(const ReferenceRates& source, const std::string& what);

// The two steps of RebaseOnDollar, for one currency at a time: the source's
// dollars per euro (throws as RebaseOnDollar when it has none), and the
// units per dollar of a currency of `perEuro` units per euro (the euro's is
// 1), checked as CheckDollarRate checks a rate.
double DollarsPerEuro(const ReferenceRates& source, const std::string& what);
double PerDollar(const std::string& code, double perEuro, double dollarsPerEuro, const std::string& what);

}  // namespace feed
