// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/ServicesScope.h"
#include "platform/registry/RegistryTestSupport.h"
#include "support/TempDataHome.h"
#include "support/TempDir.h"

namespace testing_support {

// The settings key, spelled out here so that a wrong key path in the program
// shows.
inline const std::u16string kSettingsKey = u"Software\\Apps\\Orlenby Tarvelo";

// A list file with one currency of the given code.
std::string OneCurrencyList(const std::string& date, const std::string& code);

// Each test starts as the program does: process data at their initial values,
// an empty hive of its own, a program "tarvelo" in a folder of its own
// (which holds nothing until a test puts lists there) and a user's data
// folder of its own.
class SettingsTest : public ::testing::Test {
 protected:
  // Stores text as the program writes it: REG_SZ, 260 bytes.
  void Store(const std::u16string& name, const std::u16string& text) const;
  void StoreRaw(const std::u16string& name, const RawValue& value) const;
  std::optional<RawValue> Stored(const std::u16string& name) const;

  // "default.xml" with DEF in the program folder and "currency.xml" with CUR
  // where the program keeps it, in the user's data folder.
  void ShipLists() const;

  TempHive hive;
  TempDir program;
  TempDataHome userData;
  // A fresh process whose program lives in `program`.
  ServicesScope services{
      platform::PlatformServices{}.With(&platform::PlatformServices::programPath, program.File("tarvelo"))};
};

}  // namespace testing_support
