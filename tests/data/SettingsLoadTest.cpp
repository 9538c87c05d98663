// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up data sequence: defaults, the program folder, the lists and the
// stored settings with their validation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "SettingsTestFixture.h"
#include "data/AppGlobals.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "data/SettingsStore.h"
#include "doubles/ScopedVariable.h"
#include "platform/files/DevicePath.h"
#include "platform/module/ModuleFile.h"
#include "support/ParamName.h"

namespace {

using testing_support::SettingsTest;
using Codes = std::vector<std::u16string>;

// Checks what InitDataPaths leaves in the globals and the currency table, given what the registry,
// the environment and the list files held beforehand, and what GetProgramFolder makes of a program
// path. The tests of the load follow one order: arrange the fixture, call InitDataPaths, compare.
// Whatever is arranged after that call would not be seen by the load. The case tables feed
// parameterised tests, so a new rule usually needs just one more row. The names below stand in the
// order of AppGlobals::Setting, because that enum indexes both this array and settingValues.
const std::array<std::u16string, 5> kNames = {u"Location", u"Currency1", u"Currency2", u"Currency3", u"Amount"};

// Returns a reference, so each use reads the values as they are at that moment, after the load
// under test.
const auto& Values() { return g_appGlobals.settingValues; }

// The hive is empty here, so not even the key exists and the defaults are left alone. That differs
// from a key that exists but lacks a value: Location then loads as empty, as the case
// locationMissingBecomesEmpty shows.
TEST_F(SettingsTest, withoutAKeyTheDefaultsStayAndTheListsComeFromTheProgramFolder) {
  ShipLists();
  InitDataPaths();
  EXPECT_EQ(g_appGlobals.settingNames, kNames);
  // Location's default is the data folder at the moment the defaults are set.
  EXPECT_EQ(Values(), (std::array<std::u16string, 5>{u"\\My Documents", u"0", u"0", u"0", u"1"}));
  // The default Location is longer than four characters, yet it does not become the data folder;
  // without a stored value the program folder is used.
  EXPECT_EQ(g_appGlobals.dataFolder, program.devicePath());
  EXPECT_EQ(g_appGlobals.currencyFilePath, program.devicePath() + u"\\currency.xml");
  // Neither shipped file contains USD, so it does not come from them. CUR rather than DEF shows
  // that the current list was preferred to default.xml.
  EXPECT_EQ(g_currencyTable.codes(), (Codes{u"USD", u"CUR"}));
}

// One row: what the key holds for a single setting, and what that setting must be after the load.
struct ValidationCase {
  const char* name;
  AppGlobals::Setting setting;
  std::optional<std::u16string> stored;  // nullopt: the key holds no such value
  std::u16string loaded;
};

// GoogleTest builds a new fixture object for each row, so no stored value carries over from one
// case to the next.
class StoredSetting : public SettingsTest, public ::testing::WithParamInterface<ValidationCase> {};

// Only the setting named by the row is checked; the others are absent from the key and load by
// their own rules.
TEST_P(StoredSetting, isValidatedAsItLoads) {
  const ValidationCase& c = GetParam();
  Store(u"Unrelated", u"x");  // the key exists in every case
  // The enum value picks the registry name here and the loaded value below, so a wrong order in
  // kNames would store one setting and check another.
  if (c.stored) Store(kNames[c.setting], *c.stored);
  InitDataPaths();
  EXPECT_EQ(Values()[c.setting], c.loaded);
}

// An amount must begin with a number other than zero, or it becomes "1": "0.000", "abc" and "."
// all do, while "3 apples" begins with 3 and stays whole. A trailing point goes, so "12." loads as
// "12". Currency positions are replaced only when empty or missing; "EUR" passes unchanged.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredSetting,
    ::testing::Values(ValidationCase{"amountZero", AppGlobals::Amount, u"0", u"1"},
                      ValidationCase{"amountZeroWithDecimals", AppGlobals::Amount, u"0.000", u"1"},
                      ValidationCase{"amountLetters", AppGlobals::Amount, u"abc", u"1"},
                      ValidationCase{"amountEmpty", AppGlobals::Amount, u"", u"1"},
                      ValidationCase{"amountMissing", AppGlobals::Amount, std::nullopt, u"1"},
                      ValidationCase{"amountNegativeStays", AppGlobals::Amount, u"-5", u"-5"},
                      ValidationCase{"amountTrailingPointDropped", AppGlobals::Amount, u"12.", u"12"},
                      ValidationCase{"amountDecimalStays", AppGlobals::Amount, u"12.5", u"12.5"},
                      ValidationCase{"amountStartingWithANumberStays", AppGlobals::Amount, u"3 apples", u"3 apples"},
                      ValidationCase{"amountOnlyAPointBecomesTheDefault", AppGlobals::Amount, u".", u"1"},
                      ValidationCase{"currencyEmpty", AppGlobals::Currency1, u"", u"0"},
                      ValidationCase{"currencyMissing", AppGlobals::Currency2, std::nullopt, u"0"},
                      ValidationCase{"currencyPosition", AppGlobals::Currency3, u"17", u"17"},
                      ValidationCase{"currencyNotANumberStays", AppGlobals::Currency1, u"EUR", u"EUR"},
                      ValidationCase{"currencyTrailingSpaceDropped", AppGlobals::Currency2, u"7 ", u"7"},
                      ValidationCase{"locationMissingBecomesEmpty", AppGlobals::Location, std::nullopt, u""}),
    testing_support::ParamName());

// The program folder is a temporary one made by the fixture, unknown when the table of cases is
// built. Such rows therefore hold nullopt and the test fills in the path.
struct LocationCase {
  const char* name;
  std::u16string stored;
  std::optional<std::u16string> dataFolder;  // nullopt: the program folder
};

class StoredLocation : public SettingsTest, public ::testing::WithParamInterface<LocationCase> {};

// The trailing backslash is dropped before the length is judged. A stored "\abc\" has five
// characters but counts as the four of "\abc" and is ignored, while "\abcd" has five and is used.
TEST_P(StoredLocation, overridesTheDataFolderWhenLongerThanFourCharacters) {
  const LocationCase& c = GetParam();
  Store(u"Location", c.stored);
  InitDataPaths();
  const std::u16string folder = c.dataFolder.value_or(program.devicePath());
  EXPECT_EQ(g_appGlobals.dataFolder, folder);
  EXPECT_EQ(g_appGlobals.currencyFilePath, folder + u"\\currency.xml");
}

// No folder is created for these rows, so an accepted path is taken without its having to exist.
// Forward slashes in a stored path are kept as they are, and the file name is still joined with a
// backslash.
INSTANTIATE_TEST_SUITE_P(Locations, StoredLocation,
                         ::testing::Values(LocationCase{"trailingBackslashDropped", u"\\srv\\rates\\", u"\\srv\\rates"},
                                           LocationCase{"fourCharactersIgnored", u"\\abc", std::nullopt},
                                           LocationCase{"fiveCharactersUsedThoughMissing", u"\\abcd", u"\\abcd"},
                                           LocationCase{"fourAfterTheBackslashIsDropped", u"\\abc\\", std::nullopt},
                                           LocationCase{"emptyIgnored", u"", std::nullopt},
                                           LocationCase{"linuxSeparators", u"/srv/rates", u"/srv/rates"}),
                         testing_support::ParamName());

// A data folder of the user's choice gives the table at start when it holds
// a current list, so that the table and the last-update line (its header)
// come from one list; otherwise the program folder's lists stay.
struct OverrideCase {
  const char* name;
  std::optional<std::string> currentList;  // in the override folder; nullopt: none
  Codes table;
  std::u16string header;
};

// Adds a second folder to the fixture's two, so that a row can tell which list filled the table.
class DataFolderOverride : public SettingsTest, public ::testing::WithParamInterface<OverrideCase> {};

TEST_P(DataFolderOverride, givesTheTableWhenItHoldsACurrentList) {
  const OverrideCase& c = GetParam();
  // The shipped lists give the table something to fall back on: CUR in the result means that the
  // override was not used.
  ShipLists();
  const testing_support::TempDir elsewhere;
  if (c.currentList) elsewhere.Write("currency.xml", *c.currentList);
  Store(u"Location", elsewhere.devicePath());

  InitDataPaths();
  EXPECT_EQ(g_currencyTable.codes(), c.table);
  // The path follows the stored Location even when no list lies there. In the row withoutOne the
  // table stays with CUR, and the header, read through this path, is empty.
  EXPECT_EQ(g_appGlobals.currencyFilePath, elsewhere.devicePath() + u"\\currency.xml");
  EXPECT_EQ(ReadFileHeader(), c.header);
}

INSTANTIATE_TEST_SUITE_P(Folders, DataFolderOverride,
                         ::testing::Values(OverrideCase{"withACurrentList",
                                                        testing_support::OneCurrencyList("override date", "OVR"),
                                                        Codes{u"USD", u"OVR"}, u"override date"},
                                           OverrideCase{"withoutOne", std::nullopt, Codes{u"USD", u"CUR"}, u""},
                                           // Text without records leaves the table as it was, as every reload does.
                                           OverrideCase{"withOneWithoutRecords", std::string("<date>damaged</date>"),
                                                        Codes{u"USD", u"CUR"}, u"damaged"}),
                         testing_support::ParamName());

// One row: the two places a source can be named in, and the host that must win.
struct SourceCase {
  const char* name;
  std::optional<std::u16string> stored;  // the registry's "Source"
  const char* environment;               // TARVELO_UPDATE_HOST, null: unset
  std::u16string chosen;
};

class RateSourceSetting : public SettingsTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(RateSourceSetting, comesFromTheEnvironmentTheRegistryOrTheBuild) {
  const SourceCase& c = GetParam();
  // Has to be set before InitDataPaths reads it. A null value removes the variable, so one set in
  // the tester's own shell cannot change the result.
  const doubles::ScopedVariable variable("TARVELO_UPDATE_HOST", c.environment);
  Store(u"Unrelated", u"x");
  if (c.stored) Store(u"Source", *c.stored);
  // Taken before the load, so the comparison at the end covers both loading and saving. A host
  // given by the environment for one run must not end up in the registry; where nothing was
  // stored, nothing may appear.
  const auto before = Stored(u"Source");
  InitDataPaths();
  EXPECT_EQ(g_appGlobals.updateHost, c.chosen);
  SaveSettings();
  EXPECT_EQ(Stored(u"Source"), before) << "the program wrote Source";
}

INSTANTIATE_TEST_SUITE_P(
    Sources, RateSourceSetting,
    ::testing::Values(SourceCase{"shippedDefaultIsTheReferenceRates", std::nullopt, nullptr, u"reference"},
                      SourceCase{"emptyValueKeepsTheDefault", u"", nullptr, u"reference"},
                      SourceCase{"registryNamesAListHost", u"https://lists.example.org", nullptr,
                                 u"https://lists.example.org"},
                      SourceCase{"environmentWins", u"lists.example.org", "127.0.0.1:8080", u"127.0.0.1:8080"},
                      SourceCase{"environmentAsksForTheReference", u"lists.example.org", "reference", u"reference"},
                      SourceCase{"emptyEnvironmentIsUnset", u"lists.example.org", "", u"lists.example.org"}),
    testing_support::ParamName());

// The path is given in the system's form with slashes, the expected folder in the program's form
// with backslashes.
struct ProgramPathCase {
  const char* name;
  std::string programPath;  // empty: the path cannot be obtained
  std::u16string folder;
};

class ProgramFolder : public SettingsTest, public ::testing::WithParamInterface<ProgramPathCase> {};

TEST_P(ProgramFolder, isEverythingBeforeTheLastBackslash) {
  // Replaces just the program path in the services the fixture installed, until the end of the
  // test.
  const ServicesScope named(
      platform::InstalledServices().With(&platform::PlatformServices::programPath, GetParam().programPath));
  EXPECT_EQ(GetProgramFolder(), GetParam().folder);
}

// The lengths add up as 1 + 250 + 8 = 259 and 1 + 251 + 8 = 260, so the two paths lie on either
// side of the limit.
const std::string k259 = "/" + std::string(250, 'd') + "/tarvelo";  // 259 characters
const std::string k260 = "/" + std::string(251, 'd') + "/tarvelo";

// "\tarvelo" has nothing before its last backslash and gives an empty folder, whereas a path
// without a backslash, or none at all, gives "\". The non-ASCII row turns two UTF-8 bytes into the
// single UTF-16 unit U+00E4.
INSTANTIATE_TEST_SUITE_P(
    Paths, ProgramFolder,
    ::testing::Values(ProgramPathCase{"nestedFolder", "/opt/tarvelo/bin/tarvelo", u"\\opt\\tarvelo\\bin"},
                      ProgramPathCase{"rootFolder", "/tarvelo", u""}, ProgramPathCase{"noBackslash", "tarvelo", u"\\"},
                      ProgramPathCase{"notObtainable", "", u"\\"},
                      ProgramPathCase{"nonAsciiFolder", "/opt/t\xC3\xA4r/tarvelo", u"\\opt\\t\u00E4r"},
                      ProgramPathCase{"longestThatFits", k259, u"\\" + std::u16string(250, u'd')},
                      ProgramPathCase{"tooLongToFitCountsAsNotObtainable", k260, u"\\"}),
    testing_support::ParamName());

TEST_F(SettingsTest, theRealProgramFolderIsTheTestBinarysFolder) {
  // With nullopt in place of the fixture's path, the program has to find its own file.
  const ServicesScope real(platform::InstalledServices().With(&platform::PlatformServices::programPath, std::nullopt));
  char link[4096] = {};
  // readlink does not terminate what it writes, so the string below is built from the returned
  // length.
  const ssize_t length = ::readlink("/proc/self/exe", link, sizeof link - 1);
  ASSERT_GT(length, 0);
  const std::string self(link, static_cast<std::size_t>(length));
  EXPECT_EQ(GetProgramFolder(), platform::ToDevicePath(self.substr(0, self.rfind('/'))));
}

}  // namespace
