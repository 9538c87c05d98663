// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the settings, stores that cannot take them, and the clearing at exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "SettingsTestFixture.h"
#include "data/AppGlobals.h"
#include "data/CurrencyTable.h"
#include "data/ProcessData.h"
#include "data/SettingsStore.h"
#include "support/ParamName.h"

namespace {

using testing_support::RawValue;
using testing_support::SettingsTest;
using testing_support::Utf16Bytes;

// Writes the settings with SaveSettings and checks the raw values in the store, or starts again
// with ResetProcessData and InitDataPaths and checks what loads. Values pass through
// g_appGlobals.settingValues, which Hand fills in place of a user. Further cases cover stores that
// are absent, damaged or blocked, and the emptying of the globals at exit. Location is left out of
// this list because saving does not write it.
const std::array<std::u16string, 4> kSaved = {u"Currency1", u"Currency2", u"Currency3", u"Amount"};

// Overwrites the values in memory, so it must come after InitDataPaths, which would replace them,
// and before SaveSettings. Location is left as it was loaded.
void Hand(const std::u16string& c1, const std::u16string& c2, const std::u16string& c3, const std::u16string& amount) {
  g_appGlobals.settingValues[AppGlobals::Currency1] = c1;
  g_appGlobals.settingValues[AppGlobals::Currency2] = c2;
  g_appGlobals.settingValues[AppGlobals::Currency3] = c3;
  g_appGlobals.settingValues[AppGlobals::Amount] = amount;
}

struct LengthCase {
  const char* name;
  std::u16string value;
  std::u16string written;  // the characters that fit in 260 bytes
};

class SavedLength : public SettingsTest, public ::testing::WithParamInterface<LengthCase> {};

// All four settings get the same text, so the length rule is checked for each of them.
TEST_P(SavedLength, everyValueIs260BytesOfItsCharactersThenZeros) {
  InitDataPaths();
  const std::u16string& v = GetParam().value;
  Hand(v, v, v, v);
  SaveSettings();
  for (const auto& name : kSaved) {
    EXPECT_EQ(Stored(name), (RawValue{REG_SZ, Utf16Bytes(GetParam().written, 260)}))
        << std::string(name.begin(), name.end());
  }
}

// At two bytes a character, 129 take 258 bytes and leave room for one zero character; 130 fill all
// 260 and leave none.
const std::u16string k129(129, u'7');
const std::u16string k130(130, u'7');

// Of 200 characters the first 130 are written; the rest is cut without an error.
INSTANTIATE_TEST_SUITE_P(Lengths, SavedLength,
                         ::testing::Values(LengthCase{"short", u"12.5", u"12.5"}, LengthCase{"empty", u"", u""},
                                           LengthCase{"longestWithAZero", k129, k129},
                                           LengthCase{"fillingAllBytes", k130, k130},
                                           LengthCase{"longerIsCut", std::u16string(200, u'7'), k130}),
                         testing_support::ParamName());

TEST_F(SettingsTest, savedValuesLoadAgain) {
  InitDataPaths();
  Hand(u"3", u"12", u"1", u"-5");
  SaveSettings();
  // Emptying the globals makes sure that the values checked below come from the store and not from
  // memory.
  ResetProcessData();  // the program starts again
  InitDataPaths();
  // Location loads as empty here: the save created the key but no Location in it, and a value
  // missing from an existing key reads as empty.
  EXPECT_EQ(g_appGlobals.settingValues, (std::array<std::u16string, 5>{u"", u"3", u"12", u"1", u"-5"}));
}

struct LocationCase {
  const char* name;
  std::optional<RawValue> location;
};

class SaveAndLocation : public SettingsTest, public ::testing::WithParamInterface<LocationCase> {};

// The stored value must keep its type and bytes, whatever they are, and an absent one must stay
// absent.
TEST_P(SaveAndLocation, locationIsNeitherWrittenNorCreated) {
  if (GetParam().location) StoreRaw(u"Location", *GetParam().location);
  InitDataPaths();
  SaveSettings();
  EXPECT_EQ(Stored(u"Location"), GetParam().location);
  // Saving does update Location in memory. In the "absent" case loading leaves "\My Documents"
  // there while the data folder is the program folder, so it is SaveSettings that makes the two
  // equal.
  EXPECT_EQ(g_appGlobals.settingValues[AppGlobals::Location], g_appGlobals.dataFolder);
}

INSTANTIATE_TEST_SUITE_P(Locations, SaveAndLocation,
                         ::testing::Values(LocationCase{"absent", std::nullopt},
                                           LocationCase{"present", RawValue{REG_SZ, Utf16Bytes(u"\\keep\\me\\")}},
                                           LocationCase{"otherType", RawValue{REG_BINARY, "\x01\x02\x03"}}),
                         testing_support::ParamName());

// Loading takes the bytes of any type as characters: the DWORD's bytes '9', 0, 0, 0 read as the
// text "9", not as a number. Saving then replaces the old types with REG_SZ.
TEST_F(SettingsTest, valuesOfOtherTypesAreSavedAsStrings) {
  StoreRaw(u"Currency1", {REG_BINARY, std::string("4\0", 2)});
  StoreRaw(u"Amount", {REG_DWORD, std::string("9\0\0\0", 4)});
  InitDataPaths();
  EXPECT_EQ(g_appGlobals.settingValues[AppGlobals::Currency1], u"4");
  EXPECT_EQ(g_appGlobals.settingValues[AppGlobals::Amount], u"9");
  SaveSettings();
  for (const auto& name : kSaved) {
    const auto stored = Stored(name);
    // Stops the test if the value is absent, since the next line dereferences it.
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->type, static_cast<DWORD>(REG_SZ));
  }
}

struct StoreCase {
  const char* name;
  // Puts the store in its state before the program starts.
  std::function<void(const testing_support::TempHive&)> prepare;
  // True if values saved in this state are found at the next start; otherwise the defaults come
  // back.
  bool keepsTheSave;
};

class StoreState : public SettingsTest, public ::testing::WithParamInterface<StoreCase> {};

// Goes through two starts. The first finds no usable key, so even Location keeps its default; the
// second shows whether the save in between reached the store.
TEST_P(StoreState, startsWithDefaultsSilentlyAndKeepsWhatItCan) {
  GetParam().prepare(hive);
  InitDataPaths();
  EXPECT_EQ(g_appGlobals.settingValues, (std::array<std::u16string, 5>{u"\\My Documents", u"0", u"0", u"0", u"1"}));
  Hand(u"2", u"4", u"6", u"8");
  SaveSettings();
  // The key must not stay open after a save, whether or not the store could take it.
  EXPECT_EQ(g_settingsStore.settingsKey, nullptr);

  ResetProcessData();  // the program starts again
  InitDataPaths();
  const std::array<std::u16string, 4> expected = GetParam().keepsTheSave
                                                     ? std::array<std::u16string, 4>{u"2", u"4", u"6", u"8"}
                                                     : std::array<std::u16string, 4>{u"0", u"0", u"0", u"1"};
  // The offset of one skips Location, which is the first setting and is not saved.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(g_appGlobals.settingValues[i + 1], expected[i]);
}

// A damaged hive file does not block saving, so its values load again. A file where the folder
// should be, or a folder in the hive's place, cannot be overcome, and that save is lost.
INSTANTIATE_TEST_SUITE_P(
    Stores, StoreState,
    ::testing::Values(
        StoreCase{"noHiveYet", [](const testing_support::TempHive&) {}, true},
        StoreCase{"damagedHive", [](const testing_support::TempHive& h) { h.WriteFile(std::string(9000, '#')); }, true},
        StoreCase{"folderCannotBeMade",
                  [](const testing_support::TempHive& h) { h.configHome().Write("tarvelo", "a file in the way"); },
                  false},
        StoreCase{"hiveIsAFolder",
                  [](const testing_support::TempHive& h) { std::filesystem::create_directories(h.File()); }, false}),
    testing_support::ParamName());

TEST_F(SettingsTest, clearAtExitEmptiesTheTableAndEveryString) {
  ShipLists();
  InitDataPaths();
  // Without rows to begin with, the checks for an empty table below would prove nothing.
  ASSERT_FALSE(g_currencyTable.codes().empty());
  ClearAtExit();
  EXPECT_TRUE(g_currencyTable.codes().empty());
  EXPECT_TRUE(g_currencyTable.names().empty());
  EXPECT_TRUE(g_currencyTable.rates().empty());
  const AppGlobals& g = g_appGlobals;
  for (const std::u16string* text :
       {&g.registryKeyPath, &g.dataFolder, &g.currencyFileName, &g.currencyFilePath, &g.programVersion, &g.fileVersion,
        &g.updateHost, &g.referenceUrl, &g.historyUrl, &g.currencyApiUrl, &g.currencyApiFallbackUrl,
        &g.currencyApiHistoryUrl, &g.caFile}) {
    EXPECT_TRUE(text->empty());
  }
  for (int i = 0; i < AppGlobals::kSettingCount; ++i) {
    EXPECT_TRUE(g.settingNames[i].empty());
    EXPECT_TRUE(g.settingValues[i].empty());
  }
}

}  // namespace
