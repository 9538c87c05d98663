// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/AmountFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "conversion/AmountText.h"

namespace {

constexpr int kDecimals = 5;
constexpr int kSignificantBelowATenth = 6;
constexpr int kExactDigits = std::numeric_limits<double>::max_digits10;

// Room for every finite double in fixed notation: 309 integer digits, the
// sign, the point, the decimals of the longest form and some to spare.
constexpr std::size_t kBufferSize = std::numeric_limits<double>::max_exponent10 + 1 + 2 + 2 * kExactDigits + 16;

// Removes trailing zeros after the decimals, and the "." when nothing follows it any more.
void TrimZeros(std::u16string& text) {
  if (text.find(u'.') == std::u16string::npos) return;
  const std::size_t kept = text.find_last_not_of(u'0');
  text.resize(kept + 1);
  if (text.back() == u'.') text.pop_back();
}

// std::to_chars prints exactly as printf does in the "C" locale and never
// looks at the process's locale.
std::u16string PrintFixed(double amount, int decimals) {
  std::array<char, kBufferSize> buffer{};
  const auto printed =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), amount, std::chars_format::fixed, decimals);
  if (printed.ec != std::errc()) return u"";
  return {buffer.data(), printed.ptr};
}

// The power of ten of the first of `digits` significant digits, after
// rounding to them (9.9999996e-3 to six digits is 1.00000e-2, power -2).
int LeadingPower(double amount, int digits) {
  std::array<char, 32> buffer{};
  const auto printed =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), amount, std::chars_format::scientific, digits - 1);
  const char* exponent = std::find(buffer.data(), printed.ptr, 'e');
  int power = 0;
  if (exponent != printed.ptr) std::from_chars(exponent + (exponent[1] == '+' ? 2 : 1), printed.ptr, power);
  return power;
}

// The decimals that show `digits` significant digits of the amount, not
// fewer than kDecimals; it is finite and not zero.
int DecimalsFor(double amount, int digits) { return std::max(kDecimals, digits - 1 - LeadingPower(amount, digits)); }

}  // namespace

std::u16string PrintAmount(double amount) {
  if (!std::isfinite(amount)) return u"";
  int decimals = kDecimals;
  if (amount > 0.0 && amount < 0.1) decimals = std::min(kMostDecimals, DecimalsFor(amount, kSignificantBelowATenth));
  std::u16string text = PrintFixed(amount, decimals);
  TrimZeros(text);
  return text;
}

std::u16string PrintExactAmount(double amount) {
  if (!std::isfinite(amount)) return u"";
  const int decimals = amount == 0.0 ? 0 : std::max(0, kExactDigits - 1 - LeadingPower(amount, kExactDigits));
  return PrintFixed(amount, decimals);
}

bool HoldsExactDigits(std::u16string_view text) {
  const NormalisedAmount clean = NormaliseAmount(text);
  if (text.empty() || clean.removedAny || clean.text != text) return false;
  const std::size_t first = text.find_first_of(u"123456789");
  if (first == std::u16string_view::npos) return false;
  const auto digits = std::count_if(text.begin() + static_cast<std::ptrdiff_t>(first), text.end(), IsAmountDigit);
  return digits >= kExactDigits;
}
