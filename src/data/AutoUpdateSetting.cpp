// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/AutoUpdateSetting.h"

#include "data/AppGlobals.h"
#include "data/SettingsStore.h"

namespace {

// Loads and saves one on/off flag through the settings store's shared key handle, which each
// function opens before the string call and closes and nulls afterwards.
constexpr char16_t kValueName[] = u"AutoUpdate";

}  // namespace

bool LoadAutoUpdateSetting() {
  HKEY& key = g_settingsStore.settingsKey;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, g_appGlobals.registryKeyPath.c_str(), 0, 0, &key) != ERROR_SUCCESS) {
    return true;
  }
  const std::u16string value = ReadRegistryString(kValueName);
  RegCloseKey(key);
  key = nullptr;
  // Only an exact "0" turns updating off; an empty text counts as on.
  return value != u"0";
}

void SaveAutoUpdateSetting(bool on) {
  HKEY& key = g_settingsStore.settingsKey;
  DWORD disposition = 0;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, g_appGlobals.registryKeyPath.c_str(), 0, nullptr, 0, 0, nullptr, &key,
                      &disposition) != ERROR_SUCCESS) {
    // A failed open drops the choice without telling the caller.
    return;
  }
  WriteRegistryString(kValueName, on ? u"1" : u"0");
  RegFlushKey(key);
  RegCloseKey(key);
  key = nullptr;
}
