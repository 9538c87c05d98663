// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/SettingsStore.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <new>
#include <vector>

#include "data/AppGlobals.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "data/HostSettings.h"
#include "data/NumberText.h"
#include "data/PickedCodes.h"
#include "platform/module/ModuleFile.h"
#include "platform/text/CodePage.h"

SettingsStoreState g_settingsStore;

namespace {

using platform::Widen;

// Every value is written with this many bytes of data: its characters, then
// zero bytes. 130 characters fill it with no room for a terminating zero.
constexpr DWORD kValueBytes = 260;
constexpr DWORD kPathRoom = 260;

// The device's alphabetic-or-digit test on one UTF-16 unit: letters and
// digits of every script, as glibc's C.UTF-8 locale classes them. The locale
// is fixed so that the user's own locale cannot change which character a
// stored value loses; surrogate halves are never letters. Should C.UTF-8 be
// missing, only ASCII letters and digits count.
bool IsLetterOrDigit(char16_t ch) {
  static const locale_t neutral = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  if (ch >= 0xD800 && ch <= 0xDFFF) return false;
  if (neutral == static_cast<locale_t>(nullptr)) {
    return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z');
  }
  return ::iswalnum_l(static_cast<wint_t>(ch), neutral) != 0;
}

// The characters of a value's data (little-endian UTF-16, as the device
// stores them) up to the first zero character. An odd last byte is the low
// half of a character whose high half is zero, as the zero-filled room it was
// read into leaves it.
std::u16string CharactersOf(const std::vector<BYTE>& room, DWORD byteCount) {
  const std::size_t units = (static_cast<std::size_t>(byteCount) + 1) / 2;
  std::u16string text;
  for (std::size_t i = 0; i < units; ++i) {
    const auto ch = static_cast<char16_t>(room[2 * i] | (room[2 * i + 1] << 8));
    if (ch == u'\0') break;
    text.push_back(ch);
  }
  return text;
}

std::vector<BYTE> ValueData(const std::u16string& value) {
  std::vector<BYTE> data(kValueBytes, 0);
  const std::size_t units = std::min<std::size_t>(value.size(), kValueBytes / 2);
  for (std::size_t i = 0; i < units; ++i) {
    data[2 * i] = static_cast<BYTE>(value[i] & 0xFF);
    data[2 * i + 1] = static_cast<BYTE>(value[i] >> 8);
  }
  return data;
}

// ReadRegistryString, with the registry's result in *result: ERROR_SUCCESS,
// ERROR_FILE_NOT_FOUND for a value that is not there, or why it could not be
// read.
std::u16string ReadRegistryValue(const std::u16string& valueName, LONG* result) {
  SettingsStoreState& s = g_settingsStore;
  // The reported type is not looked at, and is not kept in valueType either:
  // a value of another type read here must not change the type of the writes.
  DWORD reportedType = REG_NONE;
  *result = RegQueryValueExW(s.settingsKey, valueName.c_str(), nullptr, &reportedType, nullptr, &s.valueSize);
  if (*result != ERROR_SUCCESS) return {};
  try {
    // Room for valueSize + 1 characters, zero-filled, so that the text always
    // ends within it.
    std::vector<BYTE> room((static_cast<std::size_t>(s.valueSize) + 1) * 2, 0);
    *result = RegQueryValueExW(s.settingsKey, valueName.c_str(), nullptr, &reportedType, room.data(), &s.valueSize);
    if (*result != ERROR_SUCCESS) return {};
    std::u16string text = CharactersOf(room, s.valueSize);
    if (!text.empty() && !IsLetterOrDigit(text.back())) text.pop_back();
    return text;
  } catch (const std::bad_alloc&) {
    *result = ERROR_OUTOFMEMORY;
    return {};
  }
}

constexpr AppGlobals::Setting kPicks[] = {AppGlobals::Currency1, AppGlobals::Currency2, AppGlobals::Currency3};

// The codes kept beside the positions just read, from the open settingsKey;
// a value that is missing, unreadable, damaged or saved beside another
// position reads as none.
void ReadPickedCodes() {
  for (const AppGlobals::Setting pick : kPicks) {
    const std::u16string value = ReadRegistryString(PickedCodeName(pick));
    PickedCode(pick) = KeptCode(value, g_appGlobals.settingValues[pick]).value_or(std::u16string());
  }
}

}  // namespace

void InitDataPaths() {
  AppGlobals& g = g_appGlobals;
  SettingDefaults();
  const std::u16string programFolder = GetProgramFolder();
  g.dataFolder = programFolder;
  g.currencyFilePath = g.dataFolder + u"\\" + g.currencyFileName;
  LoadDefaultFile();
  LoadCurrentFile();
  LoadSettings();
  // A data folder of the user's choice that holds a current list: the table
  // comes from it, the list that the last-update line and every later reload
  // read, so that the rates in use are the ones the line dates. Without such
  // a list the program folder's lists stay.
  if (g.dataFolder != programFolder) LoadCurrentFile();
}

void SettingDefaults() {
  AppGlobals& g = g_appGlobals;
  g.settingNames = {Widen("Location"), Widen("Currency1"), Widen("Currency2"), Widen("Currency3"), Widen("Amount")};
  g.settingValues[AppGlobals::Location] = g.dataFolder;
  g.settingValues[AppGlobals::Currency1] = Widen("0");
  g.settingValues[AppGlobals::Currency2] = Widen("0");
  g.settingValues[AppGlobals::Currency3] = Widen("0");
  g.settingValues[AppGlobals::Amount] = Widen("1");
}

std::u16string GetProgramFolder() {
  char16_t path[kPathRoom] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, kPathRoom);
  // A path cut short at the room's end names no real folder; it counts as
  // one that could not be obtained.
  if (length == 0 || length >= kPathRoom) return u"\\";
  const std::u16string_view full(path, length);
  const auto last = full.rfind(u'\\');
  if (last == std::u16string_view::npos) return u"\\";
  return std::u16string(full.substr(0, last));
}

void LoadSettings() {
  AppGlobals& g = g_appGlobals;
  SettingsStoreState& s = g_settingsStore;
  const LONG opened = RegOpenKeyExW(HKEY_LOCAL_MACHINE, g.registryKeyPath.c_str(), 0, 0, &s.settingsKey);
  // No hive or no key: nothing is stored, and the defaults may be saved.
  s.valueKnown.fill(opened == ERROR_SUCCESS || opened == ERROR_FILE_NOT_FOUND);
  s.firstStart = opened == ERROR_FILE_NOT_FOUND;
  if (opened == ERROR_SUCCESS) {
    for (int i = 0; i < AppGlobals::kSettingCount; ++i) {
      // After one read has failed the others would only wait as long again.
      if (i > 0 && !s.valueKnown[i - 1]) {
        s.valueKnown[i] = false;
        continue;
      }
      LONG result = ERROR_SUCCESS;
      std::u16string text = ReadRegistryValue(g.settingNames[i], &result);
      s.valueKnown[i] = result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
      // A value that could not be read keeps its default.
      if (s.valueKnown[i]) g.settingValues[i] = std::move(text);
    }
    if (g.settingValues[AppGlobals::Location].size() > 4) g.dataFolder = g.settingValues[AppGlobals::Location];
    for (int i : {AppGlobals::Currency1, AppGlobals::Currency2, AppGlobals::Currency3}) {
      if (g.settingValues[i].empty()) g.settingValues[i] = Widen("0");
    }
    std::u16string& amount = g.settingValues[AppGlobals::Amount];
    if (amount.empty() || StringToDouble(amount) == 0.0) amount = Widen("1");
    // Where the store did not answer, the codes would only wait as long again.
    if (s.valueKnown[AppGlobals::Amount]) ReadPickedCodes();
    g.updateHost = ChosenUpdateHost(ReadRegistryString(Widen("Source")));
    RegCloseKey(g_settingsStore.settingsKey);
    g_settingsStore.settingsKey = nullptr;
  }
  g.currencyFilePath = g.dataFolder + u"\\" + g.currencyFileName;
}

std::u16string ReadRegistryString(const std::u16string& valueName) {
  LONG ignored = ERROR_SUCCESS;
  return ReadRegistryValue(valueName, &ignored);
}

void SaveSettings() {
  AppGlobals& g = g_appGlobals;
  const SettingsStoreState& s = g_settingsStore;
  g.settingValues[AppGlobals::Location] = g.dataFolder;
  std::vector<int> written;
  for (int i : {AppGlobals::Currency1, AppGlobals::Currency2, AppGlobals::Currency3, AppGlobals::Amount}) {
    if (s.valueKnown[i] || s.changedByUser[i]) written.push_back(i);
  }
  if (written.empty()) return;
  DWORD disposition = 0;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, g.registryKeyPath.c_str(), 0, nullptr, 0, 0, nullptr,
                      &g_settingsStore.settingsKey, &disposition) != ERROR_SUCCESS) {
    return;
  }
  for (int i : written) {
    WriteRegistryString(g.settingNames[i], g.settingValues[i]);
    // A pick without a kept code is written empty, so that no older code
    // outlives it.
    if (i != AppGlobals::Amount) {
      const auto pick = static_cast<AppGlobals::Setting>(i);
      WriteRegistryString(PickedCodeName(pick), KeptCodeValue(PickedCode(pick), g.settingValues[i]));
    }
  }
  RegFlushKey(g_settingsStore.settingsKey);
  RegCloseKey(g_settingsStore.settingsKey);
  g_settingsStore.settingsKey = nullptr;
}

void WriteRegistryString(const std::u16string& valueName, const std::u16string& value) {
  const std::vector<BYTE> data = ValueData(value);
  RegSetValueExW(g_settingsStore.settingsKey, valueName.c_str(), 0, g_settingsStore.valueType, data.data(),
                 kValueBytes);
}

void NoteChangedByUser(AppGlobals::Setting setting) { g_settingsStore.changedByUser[setting] = true; }

std::u16string DecimalText(int value) {
  std::array<char, 16> buffer{};
  const auto printed = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::u16string(buffer.data(), printed.ptr);
}

void ClearAtExit() {
  AppGlobals& g = g_appGlobals;
  g_currencyTable.Clear();
  for (std::u16string* text : {&g.registryKeyPath, &g.currencyFileName, &g.updateHost, &g.referenceUrl, &g.historyUrl,
                               &g.currencyApiUrl, &g.currencyApiFallbackUrl, &g.currencyApiHistoryUrl, &g.caFile,
                               &g.programVersion, &g.fileVersion, &g.dataFolder, &g.currencyFilePath}) {
    text->clear();
  }
  for (int i = 0; i < AppGlobals::kSettingCount; ++i) {
    g.settingNames[i].clear();
    g.settingValues[i].clear();
  }
  for (std::u16string& code : g.pickedCodes) code.clear();
}
