// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsTestFixture.h"

#include "data/SettingsStore.h"
#include "platform/module/ModuleFile.h"

namespace testing_support {

// Prepares what the program will find at start: list files with a single currency, and registry
// values under the settings key. Text passes from Store through Utf16Bytes to StoreRaw, which
// writes the bytes unchanged.
std::string OneCurrencyList(const std::string& date, const std::string& code) {
  return "<date>" + date + "</date>\n<currency>\n<code><![CDATA[" + code + "]]></code>\n<name><![CDATA[" + code +
         " name]]></name>\n<rate>2</rate>\n</currency>\n</list>\n";
}

void SettingsTest::Store(const std::u16string& name, const std::u16string& text) const {
  StoreRaw(name, {REG_SZ, Utf16Bytes(text, 260)});
}

void SettingsTest::StoreRaw(const std::u16string& name, const RawValue& value) const {
  // A failed assertion leaves only this function; the calling test is marked as failed but runs
  // on.
  ASSERT_EQ(PutValue(kSettingsKey, name, value), ERROR_SUCCESS);
}

std::optional<RawValue> SettingsTest::Stored(const std::u16string& name) const { return GetValue(kSettingsKey, name); }

void SettingsTest::ShipLists() const {
  program.Write("default.xml", OneCurrencyList("default date", "DEF"));
  userData.Write("currency.xml", OneCurrencyList("current date", "CUR"));
}

}  // namespace testing_support
