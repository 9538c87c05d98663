// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own currencies in the settings store and in the table: saved as
// three values, read back after the list's rows at every load, any odd value
// read as an empty slot, and a store that is held busy told rather than
// written over.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "SettingsTestFixture.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "data/CustomCurrencies.h"
#include "data/ProcessData.h"
#include "data/SettingsStore.h"

namespace {

using testing_support::HiveLockHolder;
using testing_support::RawValue;
using testing_support::ScopedRegistryWaits;
using testing_support::SettingsTest;
using testing_support::Utf16Bytes;

// Follows the user's currencies from SaveCustomCurrencies into the settings store and back into
// g_customCurrencies and g_currencyTable. ResetProcessData followed by InitDataPaths plays a new
// start of the program, which reads the two lists and then the slots. The tests cover a normal
// round trip, stored values that are no valid slot, and a store locked by another program. The
// last test checks the rules for codes, names and rates without a store.
const CustomSlots kTwoSlots{CustomCurrency{u"ARB", u"Argentine peso (blue)", u"1450.5"}, CustomCurrency{},
                            CustomCurrency{u"PTS", u"Air miles", u"0.0000001"}};

// Joins the codes in row order and marks own rows with a star, so one comparison such as "USD CUR
// ARB* PTS* " checks both the order and whose row it is.
std::u16string Codes(const CCurrencyTable& table) {
  std::u16string codes;
  for (std::size_t i = 0; i < table.codes().size(); ++i) {
    codes += table.codes()[i] + (table.IsOwnRow(i) ? u"* " : u" ");
  }
  return codes;
}

class CustomCurrenciesTest : public SettingsTest {
 protected:
  // The lists must be in place before InitDataPaths, which loads them.
  void SetUp() override {
    ShipLists();  // DEF in the program folder, CUR as the current list
    InitDataPaths();
  }
};

TEST_F(CustomCurrenciesTest, savedSlotsStandAfterTheListsRowsAtEveryLoad) {
  ASSERT_TRUE(SaveCustomCurrencies(kTwoSlots));
  EXPECT_EQ(Stored(u"Custom Currency 1"), (RawValue{REG_SZ, Utf16Bytes(u"ARB\tArgentine peso (blue)\t1450.5", 260)}));
  // An empty slot is written as an empty text, so the third currency keeps its place instead of
  // moving up.
  EXPECT_EQ(Stored(u"Custom Currency 2"), (RawValue{REG_SZ, Utf16Bytes(u"", 260)}));
  EXPECT_EQ(Stored(u"Custom Currency 3"), (RawValue{REG_SZ, Utf16Bytes(u"PTS\tAir miles\t0.0000001", 260)}));

  // A new run: the start's two lists, then the slots.
  ResetProcessData();
  // Without the reset before it, held might still be what the save left in memory and would prove
  // nothing about the store.
  InitDataPaths();
  EXPECT_EQ(g_customCurrencies.held, kTwoSlots);
  EXPECT_EQ(Codes(g_currencyTable), u"USD CUR ARB* PTS* ");
  EXPECT_TRUE(g_currencyTable.IsOwnCode(u"ARB"));
  EXPECT_FALSE(g_currencyTable.IsOwnCode(u"CUR"));
  // The row FindCode gives is an index into rates() as well as codes(). The small rate must come
  // back in plain digits, without an exponent.
  EXPECT_EQ(g_currencyTable.rates()[*g_currencyTable.FindCode(u"PTS")], u"0.0000001");

  // Every later load, as an update's, puts them after its own rows again,
  // and a list that holds one of their codes hides that one.
  ParseCurrencyList(
      u"<list>\n<currency>\n<code><![CDATA[PTS]]></code>\n<name><![CDATA[Points]]></name>\n<rate>3</rate>\n"
      u"</currency>\n<currency>\n<code><![CDATA[NEW]]></code>\n<name><![CDATA[New]]></name>\n"
      u"<rate>2</rate>\n</currency>\n");
  // The list now has a PTS of its own, so the user's PTS gets no row; ARB, which the list lacks,
  // still follows the list's last row.
  EXPECT_EQ(Codes(g_currencyTable), u"USD PTS NEW ARB* ");
  EXPECT_EQ(g_customCurrencies.held, kTwoSlots) << "the hidden slot is still kept";
  // A text without records leaves the table, own rows and all.
  ParseCurrencyList(u"no list");
  EXPECT_EQ(Codes(g_currencyTable), u"USD PTS NEW ARB* ");
}

TEST_F(CustomCurrenciesTest, anOddStoredSlotIsAnEmptySlot) {
  // The values break the form in one way or another: fields, code, name, rate or the type of the
  // value. The rate 99999999999 is well written but lies above the upper bound of 10000000000.
  const struct {
    const char* name;
    RawValue value;
  } cases[] = {
      {"no tabs", RawValue{REG_SZ, Utf16Bytes(u"ARB Argentine peso 1450", 260)}},
      {"one tab too many", RawValue{REG_SZ, Utf16Bytes(u"ARB\tArgentine\tpeso\t1450", 260)}},
      {"a small letter in the code", RawValue{REG_SZ, Utf16Bytes(u"ArB\tPeso\t1450", 260)}},
      {"a code of four", RawValue{REG_SZ, Utf16Bytes(u"ARBX\tPeso\t1450", 260)}},
      {"no name", RawValue{REG_SZ, Utf16Bytes(u"ARB\t\t1450", 260)}},
      {"a name of 41", RawValue{REG_SZ, Utf16Bytes(u"ARB\t" + std::u16string(41, u'n') + u"\t1450", 260)}},
      {"a line break in the name", RawValue{REG_SZ, Utf16Bytes(u"ARB\tPe\nso\t1450", 260)}},
      {"half a character in the name", RawValue{REG_SZ, Utf16Bytes(u"ARB\tPe\xD800so\t1450", 260)}},
      {"a blank name", RawValue{REG_SZ, Utf16Bytes(u"ARB\t   \t1450", 260)}},
      {"a rate of letters", RawValue{REG_SZ, Utf16Bytes(u"ARB\tPeso\tmany", 260)}},
      {"a rate with an exponent", RawValue{REG_SZ, Utf16Bytes(u"ARB\tPeso\t1e308", 260)}},
      {"a rate past the band", RawValue{REG_SZ, Utf16Bytes(u"ARB\tPeso\t99999999999", 260)}},
      {"a rate of zero", RawValue{REG_SZ, Utf16Bytes(u"ARB\tPeso\t0", 260)}},
      {"a negative rate", RawValue{REG_SZ, Utf16Bytes(u"ARB\tPeso\t-5", 260)}},
      {"a calculation", RawValue{REG_SZ, Utf16Bytes(u"ARB\tPeso\t2*5", 260)}},
      {"a number of another type", RawValue{REG_DWORD, std::string("\x80\x02\0\0", 4)}},
      {"odd bytes", RawValue{REG_BINARY, std::string("\xff\xfe\x00", 3)}},
  };
  for (const auto& c : cases) {
    // The other two slots are never stored in this test, so a refused value here must leave all
    // three empty.
    StoreRaw(u"Custom Currency 2", c.value);
    ResetProcessData();
    InitDataPaths();
    // The store could be read, so the slots count as known; an odd value is not a failed read.
    EXPECT_TRUE(g_customCurrencies.known) << c.name;
    EXPECT_EQ(g_customCurrencies.held, CustomSlots{}) << c.name;
    EXPECT_EQ(Codes(g_currencyTable), u"USD CUR ") << c.name;
  }
}

TEST_F(CustomCurrenciesTest, aBusyStoreIsToldAndNotWrittenOver) {
  // Saved before the lock is taken, so that there is something the refused write below could
  // destroy.
  ASSERT_TRUE(SaveCustomCurrencies(kTwoSlots));
  // Two waits of 20 milliseconds keep the attempts on the locked store short.
  const ScopedRegistryWaits shortWaits({std::chrono::milliseconds(20), std::chrono::milliseconds(20)});
  HiveLockHolder otherProgram(hive.File());
  // Without the lock the checks below would say nothing, so the test ends here if it was not
  // obtained.
  ASSERT_TRUE(otherProgram.locked());

  ResetProcessData();
  InitDataPaths();
  // This flag is what tells slots that could not be read from slots that were read and are empty.
  EXPECT_FALSE(g_customCurrencies.known) << "the start could not read them";
  EXPECT_FALSE(ReloadCustomCurrencies());
  EXPECT_FALSE(SaveCustomCurrencies(CustomSlots{})) << "a write that did not reach the store";

  // The lock has to go before the store is looked at. The first slot is still the old one, so the
  // failed save of empty slots changed nothing.
  otherProgram.Release();
  EXPECT_EQ(Stored(u"Custom Currency 1"), (RawValue{REG_SZ, Utf16Bytes(u"ARB\tArgentine peso (blue)\t1450.5", 260)}));
  ASSERT_TRUE(ReloadCustomCurrencies());
  EXPECT_TRUE(g_customCurrencies.known);
  EXPECT_EQ(g_customCurrencies.held, kTwoSlots);
}

TEST(CustomCurrencyRules, codesNamesAndRates) {
  EXPECT_TRUE(IsCustomCode(u"ARB"));
  EXPECT_TRUE(IsCustomCode(u"X9Z"));
  for (const std::u16string_view code : {u"", u"AR", u"ARBS", u"arb", u"AR ", u"ÄRB"}) {
    // Narrows the code unit by unit, just for the failure message.
    EXPECT_FALSE(IsCustomCode(code)) << std::string(code.begin(), code.end());
  }
  EXPECT_TRUE(IsCustomName(u"N"));
  EXPECT_TRUE(IsCustomName(std::u16string(kLongestCustomName, u'n')));
  // A character beyond the first 65536 counts once.
  std::u16string wide;
  // U+1F4B0 takes two UTF-16 units, so this name has twice kLongestCustomName units but exactly
  // that many characters. One more letter is then too many.
  for (std::size_t i = 0; i < kLongestCustomName; ++i) wide += u"\U0001F4B0";
  EXPECT_TRUE(IsCustomName(wide));
  EXPECT_FALSE(IsCustomName(wide + u"n"));
  EXPECT_FALSE(IsCustomName(u" Peso"));
  EXPECT_FALSE(IsCustomName(u"Pe\tso"));

  EXPECT_EQ(CustomRateText(1450.5), u"1450.5");
  // Both ends of the band, 1e-7 and 1e10, are still accepted and written without an exponent; a
  // value just outside, such as 0.99e-7 or 1.01e10, gives an empty text.
  EXPECT_EQ(CustomRateText(1e-7), u"0.0000001");
  EXPECT_EQ(CustomRateText(1e10), u"10000000000");
  EXPECT_EQ(CustomRateText(0.99e-7), u"");
  EXPECT_EQ(CustomRateText(1.01e10), u"");
  // What StoredSlot writes must be read back as the same currency, or a save would lose it at the
  // next start.
  EXPECT_EQ(ReadStoredSlot(StoredSlot(kTwoSlots[0])), kTwoSlots[0]);
}

}  // namespace
