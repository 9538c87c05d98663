// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever bytes a value holds, ReadRegistryString takes them as characters.
#include <gtest/gtest.h>

#include <string>

#include "SettingsTestFixture.h"
#include "data/SettingsStore.h"
#include "support/ParamName.h"

namespace {

using testing_support::RawValue;
using testing_support::SettingsTest;
using testing_support::Utf16Bytes;

// Stores raw bytes of several types and lengths and checks the text that comes back. Each case
// opens the settings key into the global g_settingsStore, reads one value and closes the key
// again. The test then compares the text, and also the size and type that the store object holds
// after the read.
struct StringCase {
  const char* name;
  std::optional<RawValue> stored;  // nullopt: no such value
  std::u16string text;
};

class RegistryString : public SettingsTest, public ::testing::WithParamInterface<StringCase> {
 protected:
  std::u16string Read() {
    // Writing another value first makes the key exist even when the case stores nothing; otherwise
    // the open below would fail in the "missing" case.
    StoreRaw(u"Other", {REG_SZ, "x"});
    if (GetParam().stored) StoreRaw(u"Value", *GetParam().stored);
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, testing_support::kSettingsKey.c_str(), 0, 0,
                            &g_settingsStore.settingsKey),
              ERROR_SUCCESS);
    std::u16string text = ReadRegistryString(u"Value");
    RegCloseKey(g_settingsStore.settingsKey);
    return text;
  }
};

TEST_P(RegistryString, takesTheBytesAsCharacters) {
  EXPECT_EQ(Read(), GetParam().text);
  if (GetParam().stored) {
    // The size is that of the stored bytes, not of the text: "EUR" padded to 8 bytes reports 8.
    // Without a stored value there is nothing to compare with.
    EXPECT_EQ(g_settingsStore.valueSize, GetParam().stored->bytes.size());
  }
  EXPECT_EQ(g_settingsStore.valueType, static_cast<DWORD>(REG_SZ)) << "a read must not change the type of writes";
}

// Takes a list so that zero bytes count; a plain string literal would end at its first zero.
std::string Bytes(std::initializer_list<unsigned char> bytes) { return std::string(bytes.begin(), bytes.end()); }

// Two bytes make a character, low byte first, up to the first zero character. Then one last
// character is dropped if it is neither letter nor digit. So "ab" plus the single byte "c" is 5
// bytes and reads "abc", the absent high byte counting as zero, while "12.." loses one point and
// stays "12.".
INSTANTIATE_TEST_SUITE_P(
    Data, RegistryString,
    ::testing::Values(StringCase{"asTheProgramWritesIt", RawValue{REG_SZ, Utf16Bytes(u"12.5", 260)}, u"12.5"},
                      StringCase{"terminated", RawValue{REG_SZ, Utf16Bytes(u"EUR", 8)}, u"EUR"},
                      StringCase{"noTerminatingZero", RawValue{REG_SZ, Utf16Bytes(u"abcd")}, u"abcd"},
                      StringCase{"oddByteCount", RawValue{REG_SZ, Utf16Bytes(u"ab") + "c"}, u"abc"},
                      StringCase{"singleByte", RawValue{REG_SZ, "7"}, u"7"},
                      StringCase{"noData", RawValue{REG_SZ, ""}, u""},
                      StringCase{"onlyZeros", RawValue{REG_SZ, std::string(8, '\0')}, u""},
                      StringCase{"zeroInTheMiddle", RawValue{REG_SZ, Utf16Bytes(std::u16string(u"ab\0cd", 5))}, u"ab"},
                      StringCase{"trailingPointDropped", RawValue{REG_SZ, Utf16Bytes(u"12.")}, u"12"},
                      StringCase{"onlyOneCharacterDropped", RawValue{REG_SZ, Utf16Bytes(u"12..")}, u"12."},
                      StringCase{"aLoneNonLetterLeavesNothing", RawValue{REG_SZ, Utf16Bytes(u"\\")}, u""},
                      StringCase{"accentedLetterKept", RawValue{REG_SZ, Utf16Bytes(u"caf\u00E9")}, u"caf\u00E9"},
                      StringCase{"otherScriptsDigitKept", RawValue{REG_SZ, Utf16Bytes(u"12\u0663")}, u"12\u0663"},
                      StringCase{"currencySignDropped", RawValue{REG_SZ, Utf16Bytes(u"5\u20AC")}, u"5"},
                      StringCase{"loneSurrogateDropped", RawValue{REG_SZ, Utf16Bytes(u"ab\xD83D")}, u"ab"},
                      StringCase{"dwordReadAsCharacters", RawValue{REG_DWORD, Bytes({'B', 0, 'A', 0})}, u"BA"},
                      StringCase{"binaryStopsAtTheFirstZeroCharacter",
                                 RawValue{REG_BINARY, Bytes({'1', 0, '2', 0, 0, 0, '9', 0})}, u"12"},
                      StringCase{"highBytesMakeOtherCharacters", RawValue{REG_BINARY, Bytes({0x41, 0x42})}, u"\u4241"},
                      StringCase{"hugeWithoutZero", RawValue{REG_SZ, Utf16Bytes(std::u16string(200000, u'x'))},
                                 std::u16string(200000, u'x')},
                      StringCase{"missing", std::nullopt, u""}),
    testing_support::ParamName());

}  // namespace
