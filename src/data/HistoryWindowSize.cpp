// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/HistoryWindowSize.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "data/AppGlobals.h"
#include "data/SettingsStore.h"
#include "platform/text/CodePage.h"

namespace {

using platform::Widen;

const std::u16string& WidthName() {
  static const std::u16string name = Widen("History Width");
  return name;
}

const std::u16string& HeightName() {
  static const std::u16string name = Widen("History Height");
  return name;
}

// Digits only, no sign, no space: whatever else the value holds, it was not
// written by the program.
std::optional<int> Side(const std::u16string& text) {
  if (text.empty() || text.size() > 5) return std::nullopt;
  std::string digits;
  for (char16_t ch : text) {
    if (ch < u'0' || ch > u'9') return std::nullopt;
    digits.push_back(static_cast<char>(ch));
  }
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (value < 1 || value > kLongestKeptSide) return std::nullopt;
  return value;
}

// The size as the store holds it; none when it holds none that is usable.
std::optional<WindowSize> ReadStoredSize() {
  SettingsStoreState& s = g_settingsStore;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, g_appGlobals.registryKeyPath.c_str(), 0, 0, &s.settingsKey) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  const std::optional<int> width = Side(ReadRegistryString(WidthName()));
  const std::optional<int> height = Side(ReadRegistryString(HeightName()));
  RegCloseKey(s.settingsKey);
  s.settingsKey = nullptr;
  if (!width || !height) return std::nullopt;
  return WindowSize{*width, *height};
}

}  // namespace

HistoryWindowSizeState g_historyWindowSize;

std::optional<WindowSize> LoadHistoryWindowSize() {
  // Opening the store costs about as much as drawing half the chart.
  if (!g_historyWindowSize.read) g_historyWindowSize = {true, ReadStoredSize()};
  return g_historyWindowSize.size;
}

void SaveHistoryWindowSize(WindowSize size) {
  SettingsStoreState& s = g_settingsStore;
  // After the settings have been cleared at exit there is no key to name.
  if (g_appGlobals.registryKeyPath.empty()) return;
  const WindowSize kept{std::clamp(size.width, 1, kLongestKeptSide), std::clamp(size.height, 1, kLongestKeptSide)};
  g_historyWindowSize = {true, kept};
  DWORD disposition = 0;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, g_appGlobals.registryKeyPath.c_str(), 0, nullptr, 0, 0, nullptr,
                      &s.settingsKey, &disposition) != ERROR_SUCCESS) {
    return;
  }
  WriteRegistryString(WidthName(), DecimalText(kept.width));
  WriteRegistryString(HeightName(), DecimalText(kept.height));
  RegFlushKey(s.settingsKey);
  RegCloseKey(s.settingsKey);
  s.settingsKey = nullptr;
}
