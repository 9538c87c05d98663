// SPDX-License-Identifier: GPL-3.0-or-later
// Keys and values through the registry functions, on a real hive in a
// temporary folder.
#include <gtest/gtest.h>

#include <string>

#include "platform/registry/Registry.h"
#include "platform/registry/RegistryTestSupport.h"
#include "support/ParamName.h"

namespace {

using testing_support::GetValue;
using testing_support::PutValue;
using testing_support::RawValue;
using testing_support::TempHive;
using testing_support::Utf16Bytes;

// Checks the registry calls against a temporary hive, which a TempHive member gives each test
// afresh before its body runs. Many tests store through PutValue, which creates, sets, flushes and
// closes, and read back through GetValue, so the data has to pass through a commit. Others keep a
// handle open to tell what that handle sees from what is committed, or check the result codes for
// bad handles, bad arguments and missing keys.
const std::u16string kKey = u"Software\\Tests\\Values";

const BYTE* Bytes(const std::string& text) { return reinterpret_cast<const BYTE*>(text.data()); }

// The check is nonfatal, since ASSERT_EQ needs a function that returns void; after a failed create
// the test goes on with whatever handle the call left.
HKEY Create(const std::u16string& path, DWORD* disposition = nullptr) {
  HKEY key = nullptr;
  EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, 0, nullptr, &key, disposition),
            ERROR_SUCCESS);
  return key;
}

// Hands the result code back unchecked, so that a test can also expect a failure.
LONG Open(const std::u16string& path, HKEY* key, HKEY parent = HKEY_LOCAL_MACHINE) {
  return RegOpenKeyExW(parent, path.c_str(), 0, 0, key);
}

struct RoundTripCase {
  const char* name;
  RawValue value;
};

class ValueRoundTrip : public ::testing::TestWithParam<RoundTripCase> {
 protected:
  TempHive hive;
};

TEST_P(ValueRoundTrip, keepsTypeAndExactBytes) {
  const RawValue& value = GetParam().value;
  ASSERT_EQ(PutValue(kKey, u"Value", value), ERROR_SUCCESS);
  EXPECT_EQ(GetValue(kKey, u"Value"), value);
}

// "12.5" takes 8 bytes as UTF-16, so 252 zero bytes follow it up to 260. Literals with zero bytes
// inside carry an explicit length of 4, since without it the string would end at the first zero.
// Five bytes under REG_SZ show that the data need not be whole 16-bit characters.
INSTANTIATE_TEST_SUITE_P(
    Values, ValueRoundTrip,
    ::testing::Values(RoundTripCase{"stringPaddedTo260Bytes", {REG_SZ, Utf16Bytes(u"12.5", 260)}},
                      RoundTripCase{"oddByteCount", {REG_SZ, "abcde"}}, RoundTripCase{"noData", {REG_SZ, ""}},
                      RoundTripCase{"binaryWithZeroBytes", {REG_BINARY, std::string("\0\x01\0\xFF", 4)}},
                      RoundTripCase{"dword", {REG_DWORD, std::string("\x07\0\0\0", 4)}},
                      RoundTripCase{"unknownTypeWord", {0x12345678u, "x"}},
                      RoundTripCase{"oneMebibyte", {REG_BINARY, std::string(1 << 20, '\xA5')}}),
    testing_support::ParamName());

struct QueryCase {
  const char* name;
  bool withData;
  DWORD room;
  LONG result;
  bool copied;
};

class ValueQuery : public ::testing::TestWithParam<QueryCase> {
 protected:
  TempHive hive;
};

// The size goes in as the room offered and comes out as the stored count, 6, in every row. With
// room for 5 the call gives ERROR_MORE_DATA, still reports size 6 and the type, and leaves the
// buffer untouched rather than partly filled.
TEST_P(ValueQuery, reportsTheByteCountAndCopiesOnlyWhenItFits) {
  const QueryCase& c = GetParam();
  ASSERT_EQ(PutValue(kKey, u"Six", {REG_BINARY, "abcdef"}), ERROR_SUCCESS);
  HKEY key = nullptr;
  ASSERT_EQ(Open(kKey, &key), ERROR_SUCCESS);
  // The buffer is always 16 bytes, whatever room the call is told of, so a write past the value
  // shows as a lost '#'.
  std::string room(16, '#');
  DWORD type = REG_NONE;
  DWORD size = c.room;
  EXPECT_EQ(RegQueryValueExW(key, u"Six", nullptr, &type, c.withData ? reinterpret_cast<BYTE*>(room.data()) : nullptr,
                             &size),
            c.result);
  EXPECT_EQ(size, 6u);
  EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
  EXPECT_EQ(room.substr(0, 6), c.copied ? "abcdef" : "######");
  // Holds for the row with room for 16 too: the 10 bytes behind the value are not cleared.
  EXPECT_EQ(room.substr(6), std::string(10, '#'));
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(Rooms, ValueQuery,
                         ::testing::Values(QueryCase{"sizeQuery", false, 0, ERROR_SUCCESS, false},
                                           QueryCase{"exactRoom", true, 6, ERROR_SUCCESS, true},
                                           QueryCase{"moreRoom", true, 16, ERROR_SUCCESS, true},
                                           QueryCase{"tooLittleRoom", true, 5, ERROR_MORE_DATA, false},
                                           QueryCase{"noRoom", true, 0, ERROR_MORE_DATA, false}),
                         testing_support::ParamName());

class Registry : public ::testing::Test {
 protected:
  TempHive hive;
};

TEST_F(Registry, missingKeysAndValuesAreReported) {
  // Starts as something other than null, so the check below proves that a failed open sets the
  // handle to null.
  HKEY key = reinterpret_cast<HKEY>(std::uintptr_t{99});
  EXPECT_EQ(Open(kKey, &key), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(key, nullptr);
  // Reading never makes the hive or its folder.
  EXPECT_TRUE(hive.FolderEntries().empty());

  ASSERT_EQ(PutValue(kKey, u"Present", {REG_SZ, "x"}), ERROR_SUCCESS);
  ASSERT_EQ(Open(kKey, &key), ERROR_SUCCESS);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(key, u"Absent", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  HKEY deeper = nullptr;
  EXPECT_EQ(Open(u"Deeper", &deeper, key), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(Registry, handlesItDidNotMakeAreRefused) {
  const HKEY madeUp = reinterpret_cast<HKEY>(std::uintptr_t{0xDEAD});
  DWORD size = 0;
  HKEY key = nullptr;
  EXPECT_EQ(RegQueryValueExW(madeUp, u"x", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegSetValueExW(nullptr, u"x", 0, REG_SZ, nullptr, 0), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegOpenKeyExW(madeUp, u"x", 0, 0, &key), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegFlushKey(madeUp), ERROR_INVALID_HANDLE);

  // A handle that was good once must be refused after its close, for a second close as well as for
  // a set.
  key = Create(kKey);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegSetValueExW(key, u"x", 0, REG_SZ, nullptr, 0), ERROR_INVALID_HANDLE);

  // Closing the root succeeds without ending it: the set that follows gives ERROR_ACCESS_DENIED,
  // not ERROR_INVALID_HANDLE. Values cannot be set directly on the root.
  EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);
  EXPECT_EQ(RegSetValueExW(HKEY_LOCAL_MACHINE, u"x", 0, REG_SZ, nullptr, 0), ERROR_ACCESS_DENIED);
}

TEST_F(Registry, badArgumentsAreRefused) {
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, kKey.c_str(), 0, 0, nullptr), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kKey.c_str(), 0, nullptr, 0, 0, nullptr, nullptr, nullptr),
            ERROR_INVALID_PARAMETER);
  const HKEY key = Create(kKey);
  // Four bytes are announced but there is no data to take them from.
  EXPECT_EQ(RegSetValueExW(key, u"x", 0, REG_SZ, nullptr, 4), ERROR_INVALID_PARAMETER);
  BYTE room[4] = {};
  // A buffer without a size is refused, since nothing says how much fits in it.
  EXPECT_EQ(RegQueryValueExW(key, u"x", nullptr, nullptr, room, nullptr), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(Registry, creatingAKeyCreatesTheKeysAboveIt) {
  DWORD disposition = 0;
  // The same path is created twice: the first call reports a new key, the second opens the one
  // that is there.
  EXPECT_EQ(RegCloseKey(Create(u"Software\\Apps\\Orlenby Tarvelo", &disposition)), ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  EXPECT_EQ(RegCloseKey(Create(u"Software\\Apps\\Orlenby Tarvelo", &disposition)), ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);

  // "Software" was never created by name; it opens only because creating the deeper key made it.
  HKEY software = nullptr;
  HKEY app = nullptr;
  ASSERT_EQ(Open(u"Software", &software), ERROR_SUCCESS);
  // A sub-key path is relative to the key it is opened from.
  EXPECT_EQ(Open(u"Apps\\Orlenby Tarvelo", &app, software), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(app), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(software), ERROR_SUCCESS);
}

TEST_F(Registry, pathsAndNamesMatchAsTheDevicesDo) {
  ASSERT_EQ(PutValue(kKey, u"Amount", {REG_SZ, "1"}), ERROR_SUCCESS);
  const RawValue stored{REG_SZ, "1"};
  EXPECT_EQ(GetValue(u"SOFTWARE\\tests\\VALUES", u"aMOUNT"), stored);
  // Leading, doubled and trailing backslashes add no empty key names, so this is the same path as
  // kKey.
  EXPECT_EQ(GetValue(u"\\Software\\\\Tests\\Values\\", u"Amount"), stored);
  EXPECT_EQ(GetValue(kKey, u"Amount2"), std::nullopt);
  // Only ASCII letters fold: other letters are compared as they are.
  ASSERT_EQ(PutValue(kKey, u"\u00C4", {REG_SZ, "upper"}), ERROR_SUCCESS);
  EXPECT_EQ(GetValue(kKey, u"\u00E4"), std::nullopt);
}

TEST_F(Registry, valuesSetAreSeenByTheirHandleAtOnceAndByOthersAfterTheFlush) {
  const HKEY writer = Create(kKey);
  const std::string first = "first";
  const std::string second = "second";
  // The second set replaces both the type and the bytes of the first before anything is committed;
  // the lengths 5 and 6 leave out the ending zero.
  ASSERT_EQ(RegSetValueExW(writer, u"Value", 0, REG_SZ, Bytes(first), 5), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(writer, u"Value", 0, REG_BINARY, Bytes(second), 6), ERROR_SUCCESS);

  DWORD size = 0;
  DWORD type = REG_NONE;
  EXPECT_EQ(RegQueryValueExW(writer, u"value", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 6u);
  EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
  // GetValue is given the path and not the writer's handle, so it finds only what is committed;
  // before the flush that is nothing.
  EXPECT_EQ(GetValue(kKey, u"Value"), std::nullopt);

  EXPECT_EQ(RegFlushKey(writer), ERROR_SUCCESS);
  EXPECT_EQ(GetValue(kKey, u"Value"), (RawValue{REG_BINARY, second}));
  // Nothing left to commit.
  EXPECT_EQ(RegFlushKey(writer), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(writer), ERROR_SUCCESS);
}

TEST_F(Registry, closingWithoutAFlushStillCommits) {
  const HKEY writer = Create(kKey);
  const std::string text = Utf16Bytes(u"kept", 260);
  ASSERT_EQ(RegSetValueExW(writer, u"Value", 0, REG_SZ, Bytes(text), 260), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(writer), ERROR_SUCCESS);
  EXPECT_EQ(GetValue(kKey, u"Value"), (RawValue{REG_SZ, text}));
}

}  // namespace
