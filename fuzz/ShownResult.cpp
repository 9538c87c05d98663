// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownResult.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "data/NumberText.h"

namespace fuzz_model {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool AllDigits(std::u16string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

bool IsSmallPositive(double result) { return result > 0.0 && result < 0.1; }

// The decimals after leading zeros, which are the significant digits of a
// number below 1.
std::size_t SignificantDecimals(std::u16string_view decimals) {
  const std::size_t first = decimals.find_first_not_of(u'0');
  return first == std::u16string_view::npos ? 0 : decimals.size() - first;
}

bool HasShownForm(std::u16string_view text, double result) {
  if (text.starts_with(u'-')) {
    if (!std::signbit(result)) return false;
    text.remove_prefix(1);
  }
  const std::size_t point = text.find(u'.');
  const std::u16string_view whole = text.substr(0, point);
  if (whole.empty() || !AllDigits(whole) || (whole.size() > 1 && whole.front() == u'0')) return false;
  if (point == std::u16string_view::npos) return true;
  const std::u16string_view decimals = text.substr(point + 1);
  if (decimals.empty() || !AllDigits(decimals) || decimals.back() == u'0') return false;
  if (!IsSmallPositive(result)) return decimals.size() <= 5;
  return whole == u"0" && decimals.size() <= 15 && SignificantDecimals(decimals) <= 6;
}

// Half a unit of the result's last decimal: the fifth, or for a positive
// result below 0.1 its sixth significant digit, but not past the fifteenth.
double HalfLastDecimal(double result) {
  if (!IsSmallPositive(result)) return 0.5e-5;
  const double sixthDigit = std::pow(10.0, std::floor(std::log10(result)) - 5);
  return 0.5 * std::max(sixthDigit, 1e-15);
}

}  // namespace

bool ShowsResult(std::u16string_view field, double expected, bool keptItsText) {
  if (!std::isfinite(expected)) return field.empty();
  if (!HasShownForm(field, expected)) return false;
  // 4e-16 of the size: the shown digits of a huge result read back to a
  // double of their own.
  const double noise = std::fabs(expected) * (keptItsText ? 1e-13 : 4e-16);
  return std::fabs(StringToDouble(field) - expected) <= HalfLastDecimal(expected) * (1 + 1e-9) + noise;
}

}  // namespace fuzz_model
