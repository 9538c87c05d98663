// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/RateNumbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "feed/FeedError.h"

namespace feed {

namespace {
constexpr int kSignificantDigits = 6;

// Named with every digit that tells it apart, where std::to_string's six
// decimals would write a tiny rate as 0.000000.
FeedError UnformattableRate(double rate) { return FeedError("cannot format the rate " + ShortestText(rate)); }
}  // namespace

std::string ShortestText(double value) {
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  return std::string(text.data(), written.ptr);
}

std::optional<double> ParseSourceRate(std::string_view text) {
  // from_chars ignores the locale, so a decimal-comma environment cannot
  // change how "1.1415" reads.
  double value = 0.0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string FormatListRate(double rate) {
  // Rounding to six digits can carry into a new leading digit (9.999996 ->
  // 10.0000), so the decimal exponent is taken from the rounded form, not
  // from log10 of the value.
  std::array<char, 32> scientific{};
  const auto rounded = std::to_chars(scientific.data(), scientific.data() + scientific.size(), rate,
                                     std::chars_format::scientific, kSignificantDigits - 1);
  if (rounded.ec != std::errc()) throw UnformattableRate(rate);
  const char* exponentMark = std::find(scientific.data(), rounded.ptr, 'e');
  const int exponent = std::atoi(exponentMark + 1);
  const int decimals = std::max(0, kSignificantDigits - 1 - exponent);

  // Enough for every finite double in fixed notation with those decimals.
  std::array<char, 700> fixed{};
  const auto written =
      std::to_chars(fixed.data(), fixed.data() + fixed.size(), rate, std::chars_format::fixed, decimals);
  if (written.ec != std::errc()) throw UnformattableRate(rate);
  return std::string(fixed.data(), written.ptr);
}

}  // namespace feed
