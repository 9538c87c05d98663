// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/PairHistory.h"

#include <algorithm>
#include <optional>

#include "feed/DollarRates.h"
#include "feed/RateNumbers.h"

namespace feed {

namespace {

bool DayHolds(const ReferenceRates& day, std::string_view code) {
  return std::any_of(day.rates.begin(), day.rates.end(), [&](const EuroRate& rate) { return rate.code == code; });
}

// The per-dollar rate of `code` on one day as the converter reads it from a
// list made from that day: the list's written text read back, and exactly 1
// for the dollar, the list's base row. Nothing when the day lacks the code.
// Rebased alone rather than with the whole day: a chart asks for two.
std::optional<double> ListRate(const ReferenceRates& day, const std::string& code, double dollarsPerEuro) {
  if (code == "USD") return 1.0;
  static const std::string kWhat = "the rate history";
  double perEuro = 1.0;
  if (code != "EUR") {
    const auto found =
        std::find_if(day.rates.begin(), day.rates.end(), [&](const EuroRate& rate) { return rate.code == code; });
    if (found == day.rates.end()) return std::nullopt;
    perEuro = found->perEuro;
  }
  return ParseSourceRate(FormatListRate(PerDollar(code, perEuro, dollarsPerEuro, kWhat)));
}

}  // namespace

bool HistoryHolds(const RateHistory& history, std::string_view code) {
  if (code == "EUR") return !history.days.empty();
  return std::any_of(history.days.begin(), history.days.end(),
                     [&](const ReferenceRates& day) { return DayHolds(day, code); });
}

std::vector<PairPoint> PairValues(const RateHistory& history, std::string_view from, std::string_view to) {
  std::vector<PairPoint> points;
  const std::string fromCode(from);
  const std::string toCode(to);
  for (const ReferenceRates& day : history.days) {
    const double dollarsPerEuro = DollarsPerEuro(day, "the rate history");
    const auto f = ListRate(day, fromCode, dollarsPerEuro);
    const auto t = ListRate(day, toCode, dollarsPerEuro);
    // The converter's division: one unit of `from` is t / f units of `to`.
    if (f && t) points.push_back({day.date, *t / *f});
  }
  return points;
}

}  // namespace feed
