// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/PickedCodes.h"

#include <algorithm>

namespace {

// A position as the store saves it: decimal digits, no sign (a list without a
// selection is saved with a fallback position), within the range of an int.
bool IsSavedPosition(std::u16string_view text) {
  return !text.empty() && text.size() <= 10 &&
         std::all_of(text.begin(), text.end(), [](char16_t ch) { return ch >= u'0' && ch <= u'9'; });
}

}  // namespace

bool IsKeptCurrencyCode(std::u16string_view text) {
  return text.size() == 3 && std::all_of(text.begin(), text.end(), [](char16_t ch) {
           return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z') || (ch >= u'0' && ch <= u'9');
         });
}

std::u16string KeptCodeValue(std::u16string_view code, std::u16string_view position) {
  if (!IsKeptCurrencyCode(code) || !IsSavedPosition(position)) return {};
  std::u16string value(code);
  value.append(u" ").append(position);
  return value;
}

std::optional<std::u16string> KeptCode(std::u16string_view value, std::u16string_view position) {
  if (value.size() < 5 || value[3] != u' ') return std::nullopt;
  const std::u16string_view code = value.substr(0, 3);
  const std::u16string_view savedAt = value.substr(4);
  if (!IsKeptCurrencyCode(code) || !IsSavedPosition(savedAt) || savedAt != position) return std::nullopt;
  return std::u16string(code);
}

std::u16string PickedCodeName(AppGlobals::Setting setting) { return g_appGlobals.settingNames[setting] + u"Code"; }

std::u16string& PickedCode(AppGlobals::Setting setting) {
  return g_appGlobals.pickedCodes[static_cast<std::size_t>(setting - AppGlobals::Currency1)];
}
