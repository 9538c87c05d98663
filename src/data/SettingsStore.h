// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings store: the five registry values of the program (the data
// folder override Location, the three chosen currencies and the amount, with
// the codes of those currencies beside them),
// their defaults and validation, and the start-up data sequence that finds
// the data folder and loads the lists and the settings. Every failure is
// silent: what cannot be read keeps its default, what cannot be written is
// not written.

#include <array>
#include <string>

#include "data/AppGlobals.h"
#include "platform/registry/Registry.h"

// The store's own process-wide values.
struct SettingsStoreState {
  HKEY settingsKey = nullptr;  // open only inside LoadSettings and SaveSettings
  DWORD valueType = REG_SZ;    // the type word of every write
  DWORD valueSize = 0;         // byte count of the value being read
  // Per setting: whether LoadSettings learnt what the registry holds (the
  // value, or that there is none). A value that could not be read (a hive
  // held busy past the wait, a failing disk) is written back only when the
  // user changed it during the run, so that a default never replaces it.
  std::array<bool, AppGlobals::kSettingCount> valueKnown{true, true, true, true, true};
  std::array<bool, AppGlobals::kSettingCount> changedByUser{};
  // No settings key: the program has never saved its settings here.
  bool firstStart = false;
};
extern SettingsStoreState g_settingsStore;

// Defaults, the program's folder as data folder, the default list then the
// current list from there, then the registry settings; then, where those
// name another data folder, the current list there when it has one. Run
// once, as the main dialog opens.
void InitDataPaths();

// settingNames, and settingValues at their defaults (Location: dataFolder).
void SettingDefaults();

// The folder of the program's executable, without a trailing backslash; "\"
// when the path has no backslash or cannot be obtained.
std::u16string GetProgramFolder();

// Reads the five values, validates them and applies the Location override,
// and the codes kept beside the three positions (data/PickedCodes.h); then
// rebuilds currencyFilePath. The key's value "Source" chooses the rate
// source unless the environment does (ChosenUpdateHost); it is only read.
void LoadSettings();

// The string value of that name in the open settingsKey, or empty text. A
// last character that is not a letter or digit is dropped.
std::u16string ReadRegistryString(const std::u16string& valueName);

// Writes `value` under that name in the open settingsKey as the settings are
// written: a string of 260 bytes. The result is not looked at.
void WriteRegistryString(const std::u16string& valueName, const std::u16string& value);

// Writes Currency1, Currency2, Currency3 and Amount, 260 bytes each, leaving
// out those that could not be read and were not changed since, and beside
// each position written its currency's code; Location and Source are never
// written.
void SaveSettings();

// The user changed a setting during the run: picked a currency, or left
// another amount in the first field than the run started with. Such a value
// is saved even when its stored one could not be read.
void NoteChangedByUser(AppGlobals::Setting setting);

// A list position as the store keeps it, the way "%d" writes it: "-1", "0",
// "112".
std::u16string DecimalText(int value);

// Empties the currency table and every AppGlobals string.
void ClearAtExit();
