// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/NumberText.h"

#include <locale.h>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/text/CodePage.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// isspace() in the "C" locale.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The length of the decimal number at the start of `s` (after white space and
// the sign have been skipped), or 0 when none begins there.
std::size_t DecimalPrefixLength(const char* s) {
  std::size_t i = 0;
  std::size_t digits = 0;
  while (IsDigit(s[i])) ++i, ++digits;
  if (s[i] == '.') {
    ++i;
    while (IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (s[i] == 'e' || s[i] == 'E') {
    std::size_t j = i + 1;
    if (s[j] == '+' || s[j] == '-') ++j;
    if (IsDigit(s[j])) {
      while (IsDigit(s[j])) ++j;
      i = j;
    }
  }
  return i;
}

locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

// The number at the start of 8-bit text.
double NarrowToDouble(const char* text) {
  const char* p = text;
  while (IsSpace(*p)) ++p;
  const char* number = p;
  if (*p == '+' || *p == '-') ++p;
  const std::size_t length = DecimalPrefixLength(p);
  if (length == 0) return 0.0;
  // Only the validated decimal prefix reaches strtod, so none of its other
  // forms (hexadecimal, inf, nan) can be read; the "C" locale keeps '.' the
  // decimal point whatever the user's locale says.
  const std::string prefix(number, static_cast<std::size_t>(p - number) + length);
  return strtod_l(prefix.c_str(), nullptr, CLocale());
}

}  // namespace

std::unique_ptr<char[]> WideToNarrow(std::u16string_view text) {
  auto narrow = std::make_unique<char[]>(text.size() + 1);
  for (std::size_t i = 0; i < text.size(); ++i) narrow[i] = platform::EncodeCodePageChar(text[i]);
  narrow[text.size()] = '\0';
  return narrow;
}

double StringToDouble(std::u16string_view text) {
  const auto narrow = WideToNarrow(text);
  return NarrowToDouble(narrow.get());
}
