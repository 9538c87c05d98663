// SPDX-License-Identifier: GPL-3.0-or-later
// The codes of the picked currencies, kept beside their positions: what a
// start takes from the store, and what a save leaves there.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "SettingsTestFixture.h"
#include "data/AppGlobals.h"
#include "data/ProcessData.h"
#include "data/SettingsStore.h"
#include "support/ParamName.h"

namespace {

using testing_support::RawValue;
using testing_support::SettingsTest;
using testing_support::Utf16Bytes;

using Codes = std::array<std::u16string, 3>;

struct StoredCodeCase {
  const char* name;
  std::optional<std::u16string> position;  // Currency1; nullopt: none stored
  std::optional<RawValue> code;            // Currency1Code; nullopt: none stored
  std::u16string loaded;                   // empty: no code
};

RawValue Text(std::u16string_view text) { return {REG_SZ, Utf16Bytes(text, 260)}; }

class StoredCode : public SettingsTest, public ::testing::WithParamInterface<StoredCodeCase> {};

TEST_P(StoredCode, countsOnlyWhenWellFormedAndSavedBesideThePositionStored) {
  const StoredCodeCase& c = GetParam();
  Store(u"Amount", u"1");  // the key exists in every case
  if (c.position) Store(u"Currency1", *c.position);
  if (c.code) StoreRaw(u"Currency1Code", *c.code);
  InitDataPaths();
  EXPECT_EQ(g_appGlobals.pickedCodes, (Codes{c.loaded, u"", u""}));
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredCode,
    ::testing::Values(StoredCodeCase{"asSaved", u"43", Text(u"EUR 43"), u"EUR"},
                      StoredCodeCase{"lettersAndDigits", u"7", Text(u"X9z 7"), u"X9z"},
                      // A version that knows only positions has picked anew since.
                      StoredCodeCase{"besideAnotherPosition", u"12", Text(u"EUR 43"), u""},
                      StoredCodeCase{"besideAMissingPositionThatReadsAsZero", std::nullopt, Text(u"EUR 0"), u"EUR"},
                      StoredCodeCase{"none", u"43", std::nullopt, u""}, StoredCodeCase{"empty", u"43", Text(u""), u""},
                      StoredCodeCase{"codeAlone", u"43", Text(u"EUR"), u""},
                      StoredCodeCase{"shortCode", u"43", Text(u"EU 43"), u""},
                      StoredCodeCase{"longCode", u"43", Text(u"EURO 43"), u""},
                      StoredCodeCase{"signInTheCode", u"43", Text(u"\u20ACUR 43"), u""},
                      StoredCodeCase{"twoSpaces", u"43", Text(u"EUR  43"), u""},
                      StoredCodeCase{"signedPosition", u"-1", Text(u"EUR -1"), u""},
                      StoredCodeCase{"positionBeyondAnyList", u"12345678901", Text(u"EUR 12345678901"), u""},
                      StoredCodeCase{"zeroInside", u"43", Text(std::u16string(u"EU\0R 43", 7)), u""},
                      StoredCodeCase{"loneSurrogate", u"43", Text(u"EU\xD800 43"), u""},
                      StoredCodeCase{"fillingAllBytes", u"43", Text(u"EUR 43" + std::u16string(124, u'3')), u""},
                      // The store's own rule for every value: a last character that is no
                      // letter or digit is dropped.
                      StoredCodeCase{"trailingPoint", u"43", Text(u"EUR 43."), u"EUR"},
                      // The type is not looked at; the bytes are.
                      StoredCodeCase{"binaryOfTheSavedForm", u"43", RawValue{REG_BINARY, Utf16Bytes(u"EUR 43")},
                                     u"EUR"},
                      StoredCodeCase{"dword", u"43", RawValue{REG_DWORD, std::string("\x2B\0\0\0", 4)}, u""},
                      StoredCodeCase{"oddByteCount", u"43",
                                     RawValue{REG_SZ, std::string("E\0U\0R\0 \0"
                                                                  "4\0"
                                                                  "3",
                                                                  11)},
                                     u"EUR"}),
    testing_support::ParamName());

void Hand(const std::array<std::u16string, 3>& positions, const Codes& codes) {
  for (int k = 0; k < 3; ++k) {
    g_appGlobals.settingValues[AppGlobals::Currency1 + k] = positions[static_cast<std::size_t>(k)];
  }
  g_appGlobals.pickedCodes = codes;
}

TEST_F(SettingsTest, eachPositionIsSavedWithItsCodeAndBothLoadAgain) {
  InitDataPaths();
  Hand({u"43", u"144", u"46"}, {u"EUR", u"USD", u"GBP"});
  SaveSettings();
  EXPECT_EQ(Stored(u"Currency1Code"), Text(u"EUR 43"));
  EXPECT_EQ(Stored(u"Currency2Code"), Text(u"USD 144"));
  EXPECT_EQ(Stored(u"Currency3Code"), Text(u"GBP 46"));

  ResetProcessData();  // the program starts again
  InitDataPaths();
  EXPECT_EQ(g_appGlobals.pickedCodes, (Codes{u"EUR", u"USD", u"GBP"}));
}

// A pick of no kept code leaves none behind: an older code would otherwise
// win over its position at the next start.
TEST_F(SettingsTest, aPickWithoutAKeptCodeIsSavedWithAnEmptyCode) {
  Store(u"Currency1Code", u"EUR 112");
  Store(u"Currency2Code", u"USD 32");
  Store(u"Currency3Code", u"GBP 96");
  InitDataPaths();
  Hand({u"112", u"32", u"96"}, {u"", u"E\u20ACR", u"EURO"});
  SaveSettings();
  for (const char16_t* name : {u"Currency1Code", u"Currency2Code", u"Currency3Code"}) {
    EXPECT_EQ(Stored(name), Text(u"")) << std::string(name, name + 13);
  }
}

TEST_F(SettingsTest, clearAtExitEmptiesTheCodes) {
  InitDataPaths();
  g_appGlobals.pickedCodes = {u"EUR", u"USD", u"GBP"};
  ClearAtExit();
  EXPECT_EQ(g_appGlobals.pickedCodes, (Codes{}));
}

}  // namespace
