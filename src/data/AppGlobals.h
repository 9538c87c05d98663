// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

// The process-wide strings: where the data lives, the settings and the known
// versions. Member order matters: the two derived initial values are computed
// from members declared before them.
struct AppGlobals {
  // Indexes of settingNames and settingValues; also the registry value names.
  enum Setting : int { Location = 0, Currency1 = 1, Currency2 = 2, Currency3 = 3, Amount = 4 };
  static constexpr int kSettingCount = 5;

  AppGlobals();

  std::u16string registryKeyPath;
  std::array<std::u16string, kSettingCount> settingNames;
  std::array<std::u16string, kSettingCount> settingValues;
  // The codes of the currencies of lists 1, 2 and 3, kept beside the
  // positions Currency1..3 (data/PickedCodes.h): read as the program starts,
  // handed over as it ends; empty where none is known.
  std::array<std::u16string, 3> pickedCodes;
  std::u16string dataFolder;
  std::u16string currencyFileName;
  std::u16string currencyFilePath;
  std::u16string programVersion;
  std::u16string fileVersion;
  // The rate source setting: "reference" (or empty) or the list host.
  std::u16string updateHost;
  // Beside it: the addresses of the reference rates, of their history and
  // of the currency API's rates per dollar (and of the same at its
  // fallback, and of one past day of them), and the certificates that HTTPS trusts (empty: the system's
  // store).
  std::u16string referenceUrl;
  std::u16string historyUrl;
  std::u16string currencyApiUrl;
  std::u16string currencyApiFallbackUrl;
  std::u16string currencyApiHistoryUrl;
  std::u16string caFile;
};

// The process-wide record, constructed after the currency table.
extern AppGlobals g_appGlobals;
