// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/CustomCurrencies.h"

#include <array>
#include <charconv>
#include <vector>

#include "data/CurrencyTable.h"
#include "data/NumberText.h"
#include "data/RateRange.h"

// Checks the user's own currencies, turns them into stored text and back, and puts them into the
// currency table. ReadStoredSlot gives a filled slot only when code, name and rate all pass their
// checks. AppendCustomRows copies the held slots into g_currencyTable and has to run again after
// each rebuild, since Clear drops the own rows too.
CustomCurrencyState g_customCurrencies;

namespace {

// No valid field can contain a tab: IsControl refuses it in names, and codes and rates have
// narrower character sets.
constexpr char16_t kFieldMark = u'\t';

bool IsBlank(char16_t c) { return c == u' ' || c == u'\u00A0' || c == u'\u2007' || c == u'\u202F' || c == u'\u3000'; }

bool IsControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == u'\u2028' || c == u'\u2029'; }

// StringToDouble reads just the leading number, so "12abc" would pass as 12 without the check of
// each character. Signs, exponents, ".5" and "5." are refused.
bool IsPlainRate(std::u16string_view rate) {
  if (rate.empty() || rate.size() > 32 || rate.front() == u'.' || rate.back() == u'.') return false;
  int points = 0;
  for (char16_t c : rate) {
    if (c == u'.') {
      ++points;
    } else if (c < u'0' || c > u'9') {
      return false;
    }
  }
  return points <= 1 && IsPlausibleRate(StringToDouble(rate));
}

}  // namespace

bool IsCustomCode(std::u16string_view code) {
  if (code.size() != 3) return false;
  for (char16_t c : code) {
    if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) return false;
  }
  return true;
}

bool IsCustomName(std::u16string_view name) {
  if (name.empty() || IsBlank(name.front()) || IsBlank(name.back())) return false;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char16_t c = name[i];
    if (IsControl(c)) return false;
    // A character beyond the first 65536 is two units, and counts once; a
    // half without its other half is no character at all.
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 >= name.size() || name[i + 1] < 0xDC00 || name[i + 1] > 0xDFFF) return false;
      ++i;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      return false;
    }
    ++characters;
  }
  // The limit counts characters, not units: 40 characters of two units each still fit.
  return characters <= kLongestCustomName;
}

std::u16string CustomRateText(double perDollar) {
  if (!IsPlausibleRate(perDollar)) return {};
  std::array<char, 64> buffer{};
  // Fixed format without a precision gives the shortest text that reads back the same, and no
  // exponent, which IsPlainRate would refuse.
  const auto printed = std::to_chars(buffer.data(), buffer.data() + buffer.size(), perDollar, std::chars_format::fixed);
  if (printed.ec != std::errc()) return {};
  return std::u16string(buffer.data(), printed.ptr);
}

CustomCurrency ReadStoredSlot(std::u16string_view value) {
  const std::size_t first = value.find(kFieldMark);
  if (first == std::u16string_view::npos) return {};
  // A third tab stays in the rate, where IsPlainRate refuses it.
  const std::size_t second = value.find(kFieldMark, first + 1);
  if (second == std::u16string_view::npos) return {};
  CustomCurrency slot{std::u16string(value.substr(0, first)),
                      std::u16string(value.substr(first + 1, second - first - 1)),
                      std::u16string(value.substr(second + 1))};
  if (!IsCustomCode(slot.code) || !IsCustomName(slot.name) || !IsPlainRate(slot.rate)) return {};
  return slot;
}

std::u16string StoredSlot(const CustomCurrency& slot) {
  if (slot.Empty()) return {};
  return slot.code + kFieldMark + slot.name + kFieldMark + slot.rate;
}

void AppendCustomRows() {
  CCurrencyTable& table = g_currencyTable;
  // Rows from an earlier call go first, or FindCode would find them below and an edited rate would
  // not reach the table.
  table.RemoveOwnRows();
  if (table.codes().empty()) return;
  for (const CustomCurrency& slot : g_customCurrencies.held) {
    // FindCode also sees the own rows just added, so of two slots with the same code the first
    // wins.
    if (slot.Empty() || table.FindCode(slot.code)) continue;
    table.AppendOwnRow(slot.code, slot.name, slot.rate);
  }
}
