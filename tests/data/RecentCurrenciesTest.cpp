// SPDX-License-Identifier: GPL-3.0-or-later
// The recent currencies: newest first, each once, at most five, kept in the
// settings store for the next run, and what is odd in a stored value left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SettingsTestFixture.h"
#include "data/ProcessData.h"
#include "data/RecentCurrencies.h"
#include "data/SettingsStore.h"

namespace {

using testing_support::RawValue;
using testing_support::SettingsTest;
using testing_support::Utf16Bytes;
using Codes = std::vector<std::u16string>;

TEST_F(SettingsTest, recentCurrenciesAreNewestFirstOnceAndKeptForTheNextRun) {
  InitDataPaths();
  EXPECT_EQ(RecentCurrencies(), Codes{});
  for (const char16_t* code : {u"EUR", u"JPY", u"EUR", u"ARB", u"GBP", u"CHF", u"SEK", u"x", u"SEK"}) {
    NoteRecentCurrency(code);
  }
  EXPECT_EQ(RecentCurrencies(), (Codes{u"SEK", u"CHF", u"GBP", u"ARB", u"EUR"}));
  SaveRecentCurrencies();
  EXPECT_EQ(Stored(u"Recent Currencies"), (RawValue{REG_SZ, Utf16Bytes(u"SEK CHF GBP ARB EUR", 260)}));

  ResetProcessData();
  InitDataPaths();
  // A pick before the store was first read goes in front of what it holds.
  NoteRecentCurrency(u"JPY");
  EXPECT_EQ(RecentCurrencies(), (Codes{u"JPY", u"SEK", u"CHF", u"GBP", u"ARB"}));
}

TEST(RecentCurrencyValue, keepsTheCodesAndLeavesOutTheRest) {
  const struct {
    const char16_t* value;
    Codes codes;
  } cases[] = {
      {u"", {}},
      {u"EUR", {u"EUR"}},
      {u"EUR  JPY", {u"EUR", u"JPY"}},
      {u"EUR EUR JPY", {u"EUR", u"JPY"}},
      {u"eur JPYX J\tP ARB", {u"ARB"}},
      {u"AAA BBB CCC DDD EEE FFF", {u"AAA", u"BBB", u"CCC", u"DDD", u"EEE"}},
      {u"\xD800\xD800\xD800 EUR", {u"EUR"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadRecentCodes(c.value), c.codes) << std::u16string(c.value).size();
  }
}

}  // namespace
