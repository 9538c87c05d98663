// SPDX-License-Identifier: GPL-3.0-or-later
#include "MinimalHistory.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace bench {

namespace {

// The text after `key` at or after `at`, up to the next `close`; `at` moves
// past it. Empty, with `at` at the end, when there is no more.
std::string_view After(std::string_view bytes, std::size_t& at, std::string_view key, char close) {
  const std::size_t from = bytes.find(key, at);
  if (from == std::string_view::npos) {
    at = bytes.size();
    return {};
  }
  const std::size_t start = from + key.size();
  // A value whose closing character is missing runs to the end of the bytes.
  const std::size_t end = std::min(bytes.find(close, start), bytes.size());
  at = end;
  return bytes.substr(start, end - start);
}

// Reads fixed places, as in "2026-07-06": year from 0, month from 5, day from 8, whatever the
// separators are. A text under ten characters gives the default date.
feed::CalendarDate DateOf(std::string_view text) {
  feed::CalendarDate date;
  if (text.size() < 10) return date;
  std::from_chars(text.data(), text.data() + 4, date.year);
  std::from_chars(text.data() + 5, text.data() + 7, date.month);
  std::from_chars(text.data() + 8, text.data() + 10, date.day);
  return date;
}

// Gives 0 when the text does not start with a number, since from_chars then leaves the value
// alone; it also ignores the locale.
double NumberOf(std::string_view text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Goes through the euro: with 1.25 USD and 0.85 GBP per euro, GBP gives 0.85 / 1.25 = 0.68 per
// dollar. A day without USD has no answer for any code.
std::optional<double> PerDollar(const feed::ReferenceRates& day, std::string_view code) {
  const auto perEuro = [&](std::string_view wanted) -> std::optional<double> {
    if (wanted == "EUR") return 1.0;
    for (const feed::EuroRate& rate : day.rates) {
      if (rate.code == wanted) return rate.perEuro;
    }
    return std::nullopt;
  };
  const std::optional<double> dollar = perEuro("USD");
  const std::optional<double> rate = perEuro(code);
  if (!dollar || !rate) return std::nullopt;
  return *rate / *dollar;
}

std::optional<double> PerDollar(const feed::DollarDay& day, std::string_view code) {
  if (code == "USD") return 1.0;
  for (const feed::DollarRate& rate : day.rates) {
    if (rate.code == code) return rate.perDollar;
  }
  return std::nullopt;
}

// Both kinds of day work here through the PerDollar overloads. From EUR at 0.8 per dollar to USD
// at 1, a point is 1 / 0.8 = 1.25. The points keep the order of the days.
template <typename Days>
std::vector<feed::PairPoint> Divided(const Days& days, std::string_view from, std::string_view to) {
  std::vector<feed::PairPoint> points;
  for (const auto& day : days) {
    const std::optional<double> base = PerDollar(day, from);
    const std::optional<double> other = PerDollar(day, to);
    if (base && other) points.push_back({day.date, *other / *base});
  }
  return points;
}

// Looks at the last day alone, the newest in a history read here, so a currency found only in
// older days counts as lacking.
bool Holds(const feed::RateHistory& history, std::string_view code) {
  return !history.days.empty() && PerDollar(history.days.back(), code).has_value();
}

}  // namespace

feed::RateHistory ReadHistoryMinimally(std::string_view bytes) {
  feed::RateHistory history;
  std::size_t at = 0;
  for (std::string_view time = After(bytes, at, "time=\"", '"'); !time.empty();) {
    feed::ReferenceRates& day = history.days.emplace_back();
    day.date = DateOf(time);
    const std::size_t next = bytes.find("time=\"", at);
    // Cutting the view at the next set keeps the search for currencies out of the following day.
    // It still starts at 0, so `at` means the same place in both views.
    const std::string_view set = bytes.substr(0, std::min(next, bytes.size()));
    for (std::string_view code = After(set, at, "currency=\"", '"'); !code.empty();
         code = After(set, at, "currency=\"", '"')) {
      day.rates.push_back({std::string(code), NumberOf(After(set, at, "rate=\"", '"'))});
    }
    at = std::min(next, bytes.size());
    time = After(bytes, at, "time=\"", '"');
  }
  // The file's sets come newest first; Holds counts on the newest being last.
  std::reverse(history.days.begin(), history.days.end());
  return history;
}

feed::DollarDay ReadDollarDayMinimally(std::string_view bytes) {
  feed::DollarDay day;
  std::size_t at = 0;
  day.date = DateOf(After(bytes, at, "\"date\":\"", '"'));
  at = bytes.find("\"usd\":{", at);
  if (at == std::string_view::npos) return day;
  // Steps over the seven characters of the key and brace, onto the quote of the first code.
  at += 7;
  // Any other character here, even a space, ends the reading.
  while (at < bytes.size() && bytes[at] == '"') {
    const std::size_t keyEnd = bytes.find('"', at + 1);
    const std::size_t valueEnd = bytes.find_first_of(",}", keyEnd);
    if (keyEnd == std::string_view::npos || valueEnd == std::string_view::npos) break;
    std::string code(bytes.substr(at + 1, keyEnd - at - 1));
    // Codes of other lengths are passed over, but the position still moves on.
    if (code.size() == 3) {
      std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
      // The 2 skips the closing quote and the colon: in "eur":0.86, keyEnd is 4 and valueEnd 10,
      // so four characters are taken from 6.
      day.rates.push_back({std::move(code), NumberOf(bytes.substr(keyEnd + 2, valueEnd - keyEnd - 2))});
    }
    at = bytes[valueEnd] == ',' ? valueEnd + 1 : bytes.size();
  }
  return day;
}

HistoryChart ChartMinimally(const feed::RateHistory& history, const std::vector<feed::DollarDay>& weekly,
                            std::string_view code1, std::string_view code2, std::string_view code3) {
  HistoryChart chart;
  chart.base.assign(code1.begin(), code1.end());
  // Each line chooses its source by itself, so one chart can mix both.
  for (const std::string_view code : {code2, code3}) {
    // A pair the reference history holds whole comes from its days, any
    // other from the weekly days.
    std::vector<feed::PairPoint> points = Holds(history, code1) && Holds(history, code)
                                              ? Divided(history.days, code1, code)
                                              : Divided(weekly, code1, code);
    // A pair with no shared day adds no line, so a line's place does not tell its currency; its
    // code does.
    if (!points.empty()) chart.lines.push_back({std::u16string(code.begin(), code.end()), std::move(points)});
  }
  return chart;
}

}  // namespace bench
