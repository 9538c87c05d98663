// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes, of any type word, as a registry value that the settings store
// reads, through the real registry on a hive in a temporary folder.
//
// The held values stay with their key from one input to the next, which
// libFuzzer's leak check would take for a leak after every input: fuzz/run
// runs this target with -detect_leaks=0 (AddressSanitizer's own leak check
// still runs at exit).
//
// Input: byte 0 is reserved (earlier it picked the path), byte 1 the type
// word; the rest is the value's data. One input in 32, chosen by its bytes,
// takes the committed path as well; the others stay held, in memory: a
// commit and a fresh read of the hive cost some hundred times more.
// - Held: the value is set on an open key and read back at once by
//   ReadRegistryString from the key's own unflushed values (fast). The text
//   must be the data's little-endian UTF-16 units (an odd last byte as a unit
//   of its own) up to the first zero unit, less its last unit when that is not
//   a letter or digit (always for ASCII punctuation, space and controls, never
//   for ASCII letters and digits); valueSize is the data's length and the type
//   of the writes stays REG_SZ.
// - Committed: the five setting values all get the data, are flushed into the
//   SQLite hive, and LoadSettings reads them back: each value must read as the
//   held path read it, then be validated (empty currencies become "0", an
//   empty or zero amount "1", a Location longer than four characters becomes
//   the data folder), and currencyFilePath must name "currency.xml" there.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "data/AppGlobals.h"
#include "data/NumberText.h"
#include "data/ServicesScope.h"
#include "data/SettingsStore.h"
#include "platform/registry/Registry.h"
#include "platform/registry/RegistryTestSupport.h"

namespace {

const std::u16string kProbeName = u"Fuzzed";

using fuzz_support::Require;

// The process's hive, and a key on it that stays open: its unflushed values
// are what the held path reads.
// The hive's commits wait for the disk (synchronous=FULL); a folder in memory
// keeps the committed path fast enough to fuzz.
bool InMemory() {
  fuzz_support::PreferMemoryTempFolder();
  return true;
}

struct Hive {
  ServicesScope services;  // a fresh process
  bool inMemory = InMemory();
  testing_support::TempHive files;
  HKEY held = nullptr;
  unsigned heldSets = 0;
  Hive() {
    SettingDefaults();
    Require(RegCreateKeyExW(HKEY_LOCAL_MACHINE, g_appGlobals.registryKeyPath.c_str(), 0, nullptr, 0, 0, nullptr, &held,
                            nullptr) == ERROR_SUCCESS,
            "cannot create the settings key in the temporary hive");
  }
};

std::u16string Units(const std::uint8_t* data, std::size_t size) {
  std::u16string units;
  for (std::size_t i = 0; i < size; i += 2) {
    const auto low = data[i];
    const auto high = i + 1 < size ? data[i + 1] : 0;
    const auto unit = static_cast<char16_t>(low | high << 8);
    if (unit == u'\0') break;
    units.push_back(unit);
  }
  return units;
}

bool IsAsciiLetterOrDigit(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

void CheckRead(const std::u16string& text, const std::u16string& units, std::size_t size) {
  Require(g_settingsStore.valueSize == size, "valueSize is not the data's length", text);
  Require(g_settingsStore.valueType == REG_SZ, "a read changed the type of the writes", text);
  if (units.empty()) return Require(text.empty(), "text from no characters", text);
  const char16_t last = units.back();
  if (text.size() == units.size()) {
    Require(text == units, "the text is not the value's characters", text);
    Require(last >= 0x80 || IsAsciiLetterOrDigit(last), "an ASCII non-letter was kept at the end", text);
  } else {
    Require(text.size() + 1 == units.size() && units.starts_with(text), "more than the last character went", text);
    Require(!IsAsciiLetterOrDigit(last), "a letter or digit was dropped", text);
  }
}

std::u16string ReadHeld(Hive& hive, DWORD type, const std::uint8_t* data, std::size_t size) {
  // A key keeps every value set on it until a flush; flushing now and then
  // keeps the held values from growing without end.
  if (++hive.heldSets % 1024 == 0) RegFlushKey(hive.held);
  Require(RegSetValueExW(hive.held, kProbeName.c_str(), 0, type, data, static_cast<DWORD>(size)) == ERROR_SUCCESS,
          "the value could not be set");
  g_settingsStore.settingsKey = hive.held;
  std::u16string text = ReadRegistryString(kProbeName);
  g_settingsStore.settingsKey = nullptr;
  CheckRead(text, Units(data, size), size);
  return text;
}

void LoadCommitted(DWORD type, const std::uint8_t* data, std::size_t size, const std::u16string& read) {
  AppGlobals& g = g_appGlobals;
  HKEY key = nullptr;
  Require(RegCreateKeyExW(HKEY_LOCAL_MACHINE, g.registryKeyPath.c_str(), 0, nullptr, 0, 0, nullptr, &key, nullptr) ==
              ERROR_SUCCESS,
          "the settings key could not be opened for writing");
  for (const auto& name : g.settingNames) RegSetValueExW(key, name.c_str(), 0, type, data, static_cast<DWORD>(size));
  Require(RegFlushKey(key) == ERROR_SUCCESS, "the values could not be committed");
  RegCloseKey(key);

  const std::u16string programFolder = u"\\fuzz\\program";
  g.dataFolder = programFolder;
  SettingDefaults();
  LoadSettings();

  const std::u16string& currencyText = read.empty() ? u"0" : read;
  for (int i : {AppGlobals::Currency1, AppGlobals::Currency2, AppGlobals::Currency3}) {
    Require(g.settingValues[i] == currencyText, "a currency setting was read or validated wrongly", g.settingValues[i]);
  }
  const bool usableAmount = !read.empty() && StringToDouble(read) != 0.0;
  Require(g.settingValues[AppGlobals::Amount] == (usableAmount ? read : u"1"),
          "the amount was read or validated wrongly", g.settingValues[AppGlobals::Amount]);
  Require(g.settingValues[AppGlobals::Location] == read, "Location was not read as it is stored",
          g.settingValues[AppGlobals::Location]);
  Require(g.dataFolder == (read.size() > 4 ? read : programFolder), "the data folder is wrong", g.dataFolder);
  Require(g.currencyFilePath == g.dataFolder + u"\\currency.xml", "currencyFilePath is wrong", g.currencyFilePath);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Hive hive;
  if (size < 2) return 0;
  const bool committed = fuzz_support::OneInputIn(data, size, 32);
  const DWORD type = data[1];
  const std::u16string read = ReadHeld(hive, type, data + 2, size - 2);
  if (committed) LoadCommitted(type, data + 2, size - 2, read);
  return 0;
}
