// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/RecentCurrencies.h"

#include <algorithm>

#include "data/AppGlobals.h"
#include "data/CustomCurrencies.h"
#include "data/SettingsStore.h"

// Keeps a short most-recent-first list of currency codes in memory and merges it with the stored
// one on first use. Picks can be noted before that read: they go in front, and stored codes fill
// the room left. Saving forces the same merge, then rewrites the whole value. Registry access goes
// through the store's shared settingsKey, so each use opens it, closes it and sets it back to
// null.
RecentCurrencyState g_recentCurrencies;

namespace {

constexpr char16_t kValueName[] = u"Recent Currencies";

std::vector<std::u16string> ReadStoredCodes() {
  HKEY& key = g_settingsStore.settingsKey;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, g_appGlobals.registryKeyPath.c_str(), 0, 0, &key) != ERROR_SUCCESS) return {};
  // ReadRegistryString takes no key and reads from settingsKey, so the key must be open there
  // first.
  const std::u16string value = ReadRegistryString(kValueName);
  RegCloseKey(key);
  key = nullptr;
  return ReadRecentCodes(value);
}

}  // namespace

std::vector<std::u16string> ReadRecentCodes(std::u16string_view value) {
  std::vector<std::u16string> codes;
  std::size_t start = 0;
  while (start < value.size() && codes.size() < kRecentCurrencyCount) {
    std::size_t end = value.find(u' ', start);
    if (end == std::u16string_view::npos) end = value.size();
    const std::u16string_view word = value.substr(start, end - start);
    // The program's own codes are those of the lists and of the user's
    // currencies alike: three capitals or digits.
    if (IsCustomCode(word) && std::find(codes.begin(), codes.end(), word) == codes.end()) codes.emplace_back(word);
    // Steps past the space; after the last word start is size + 1, which ends the loop.
    start = end + 1;
  }
  return codes;
}

const std::vector<std::u16string>& RecentCurrencies() {
  RecentCurrencyState& s = g_recentCurrencies;
  if (!s.read) {
    // Picks noted before the first read come first.
    std::vector<std::u16string> codes = s.codes;
    for (std::u16string& code : ReadStoredCodes()) {
      // With JPY picked and "EUR JPY ARB" stored, the result is JPY, EUR, ARB.
      if (codes.size() < kRecentCurrencyCount && std::find(codes.begin(), codes.end(), code) == codes.end()) {
        codes.push_back(std::move(code));
      }
    }
    s.codes = std::move(codes);
    s.read = true;
  }
  return s.codes;
}

void NoteRecentCurrency(std::u16string_view code) {
  if (!IsCustomCode(code)) return;
  std::vector<std::u16string>& codes = g_recentCurrencies.codes;
  // Picking the newest again leaves changed alone, so it causes no write.
  if (!codes.empty() && codes.front() == code) return;
  // Removing the old place first keeps each code single: EUR JPY ARB with ARB picked becomes ARB
  // EUR JPY.
  codes.erase(std::remove(codes.begin(), codes.end(), code), codes.end());
  codes.emplace(codes.begin(), code);
  if (codes.size() > kRecentCurrencyCount) codes.resize(kRecentCurrencyCount);
  g_recentCurrencies.changed = true;
}

void SaveRecentCurrencies() {
  RecentCurrencyState& s = g_recentCurrencies;
  // ClearAtExit empties the key path, so a save after it does nothing.
  if (!s.changed || g_appGlobals.registryKeyPath.empty()) return;
  // The stored ones the run has not looked at yet go behind the run's picks.
  RecentCurrencies();
  std::u16string value;
  for (const std::u16string& code : s.codes) value += (value.empty() ? u"" : u" ") + code;
  HKEY& key = g_settingsStore.settingsKey;
  DWORD disposition = 0;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, g_appGlobals.registryKeyPath.c_str(), 0, nullptr, 0, 0, nullptr, &key,
                      &disposition) != ERROR_SUCCESS) {
    // changed stays set here, so a later call tries again.
    return;
  }
  WriteRegistryString(kValueName, value);
  RegFlushKey(key);
  RegCloseKey(key);
  key = nullptr;
  s.changed = false;
}
