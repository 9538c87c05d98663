// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/PairHistory.h"

#include <algorithm>
#include <optional>
#include <string>

#include "feed/DollarRates.h"
#include "feed/RateNumbers.h"

namespace feed {

namespace {

bool DayHolds(const ReferenceRates& day, std::string_view code) {
  return std::any_of(day.rates.begin(), day.rates.end(), [&](const EuroRate& rate) { return rate.code == code; });
}

// A per-dollar rate as the converter reads it from a list: the list's
// written text read back.
std::optional<double> AsListReadsIt(double perDollar) { return ParseSourceRate(FormatListRate(perDollar)); }

// The per-dollar rate of `code` on one day as the converter reads it from a
// list made from that day, and exactly 1 for the dollar, the list's base
// row. Nothing when the day lacks the code.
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
  return AsListReadsIt(PerDollar(code, perEuro, dollarsPerEuro, kWhat));
}

// The same for a day of rates per dollar.
std::optional<double> ListRate(const std::vector<DollarRate>& rates, std::string_view code) {
  if (code == "USD") return 1.0;
  const auto found =
      std::find_if(rates.begin(), rates.end(), [&](const DollarRate& rate) { return rate.code == code; });
  if (found == rates.end()) return std::nullopt;
  return AsListReadsIt(found->perDollar);
}

void AddPoint(std::vector<PairPoint>& points, const CalendarDate& date, const std::optional<double>& rate) {
  if (rate) points.push_back({date, *rate});
}

}  // namespace

bool HistoryHolds(const RateHistory& history, std::string_view code) {
  if (code == "EUR") return !history.days.empty();
  return std::any_of(history.days.begin(), history.days.end(),
                     [&](const ReferenceRates& day) { return DayHolds(day, code); });
}

std::vector<PairPoint> PairValues(const RateHistory& history, std::string_view from, std::string_view to) {
  return DividedValues(DollarValues(history, from), DollarValues(history, to));
}

std::vector<PairPoint> DollarValues(const RateHistory& history, std::string_view code) {
  std::vector<PairPoint> points;
  const std::string wanted(code);
  for (const ReferenceRates& day : history.days) {
    AddPoint(points, day.date, ListRate(day, wanted, DollarsPerEuro(day, "the rate history")));
  }
  return points;
}

std::vector<PairPoint> DollarValues(const std::vector<DollarDay>& days, std::string_view code) {
  std::vector<PairPoint> points;
  for (const DollarDay& day : days) AddPoint(points, day.date, ListRate(day.rates, code));
  return points;
}

std::vector<PairPoint> DividedValues(const std::vector<PairPoint>& from, const std::vector<PairPoint>& to) {
  std::vector<PairPoint> points;
  auto f = from.begin();
  for (const PairPoint& t : to) {
    while (f != from.end() && f->date < t.date) ++f;
    if (f == from.end()) break;
    // The converter's division: one unit of `from` is t / f units of `to`.
    if (f->date == t.date) points.push_back({t.date, t.value / f->value});
  }
  return points;
}

}  // namespace feed
