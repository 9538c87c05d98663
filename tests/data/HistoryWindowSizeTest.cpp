// SPDX-License-Identifier: GPL-3.0-or-later
// The history window's kept size in the settings store: saved as two string
// values beside the settings, read back, and any odd value read as no size.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "SettingsTestFixture.h"
#include "data/HistoryWindowSize.h"
#include "data/ProcessData.h"
#include "data/SettingsStore.h"

namespace {

using testing_support::RawValue;
using testing_support::SettingsTest;
using testing_support::Utf16Bytes;

TEST_F(SettingsTest, theHistorySizeIsSavedAsTwoSettingsAndLoadsAgain) {
  InitDataPaths();
  EXPECT_EQ(LoadHistoryWindowSize(), std::nullopt) << "nothing kept yet";
  SaveHistoryWindowSize({912, 604});
  EXPECT_EQ(Stored(u"History Width"), (RawValue{REG_SZ, Utf16Bytes(u"912", 260)}));
  EXPECT_EQ(Stored(u"History Height"), (RawValue{REG_SZ, Utf16Bytes(u"604", 260)}));
  EXPECT_EQ(LoadHistoryWindowSize(), (WindowSize{912, 604}));
  ResetProcessData();
  EXPECT_EQ(LoadHistoryWindowSize(), (WindowSize{912, 604})) << "read back from the store";
  // The five settings stay as they were: the size is written alone.
  EXPECT_EQ(Stored(u"Amount"), std::nullopt);
  // A side out of bounds is kept at its bound.
  SaveHistoryWindowSize({0, 100000});
  EXPECT_EQ(LoadHistoryWindowSize(), (WindowSize{1, kLongestKeptSide}));
  ResetProcessData();
  EXPECT_EQ(LoadHistoryWindowSize(), (WindowSize{1, kLongestKeptSide}));
}

TEST_F(SettingsTest, anOddHistorySizeInTheStoreIsNoSize) {
  InitDataPaths();
  const struct {
    const char* name;
    RawValue width;
  } cases[] = {
      {"empty", RawValue{REG_SZ, Utf16Bytes(u"", 260)}},
      {"letters", RawValue{REG_SZ, Utf16Bytes(u"wide", 260)}},
      {"negative", RawValue{REG_SZ, Utf16Bytes(u"-640", 260)}},
      {"zero", RawValue{REG_SZ, Utf16Bytes(u"0", 260)}},
      {"too long a side", RawValue{REG_SZ, Utf16Bytes(u"40000", 260)}},
      {"too many digits", RawValue{REG_SZ, Utf16Bytes(u"0000000640", 260)}},
      {"a fraction", RawValue{REG_SZ, Utf16Bytes(u"640.5", 260)}},
      {"an exponent", RawValue{REG_SZ, Utf16Bytes(u"6e2", 260)}},
      {"a number of another type", RawValue{REG_DWORD, std::string("\x80\x02\0\0", 4)}},
  };
  StoreRaw(u"History Height", RawValue{REG_SZ, Utf16Bytes(u"480", 260)});
  // Each a new run: a run reads the store once.
  for (const auto& c : cases) {
    StoreRaw(u"History Width", c.width);
    ResetProcessData();
    EXPECT_EQ(LoadHistoryWindowSize(), std::nullopt) << c.name;
  }
  StoreRaw(u"History Width", RawValue{REG_SZ, Utf16Bytes(u"640", 260)});
  ResetProcessData();
  EXPECT_EQ(LoadHistoryWindowSize(), (WindowSize{640, 480}));
}

}  // namespace
