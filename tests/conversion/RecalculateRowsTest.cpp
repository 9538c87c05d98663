// SPDX-License-Identifier: GPL-3.0-or-later
// Which table rows the engine converts between: the currencies selected in
// the three lists, found by code, and what a list without a selection does.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "conversion/ConversionEngine.h"
#include "conversion/ConverterFixture.h"
#include "data/AppGlobals.h"
#include "support/ParamName.h"

namespace conversion_test {
namespace {

using testing_support::LoadCurrencyRecords;
using testing_support::StartConverter;

// Sorted items: EUR 0, GBP 1, JPY 2, USD 3.
void LoadFourCurrencies() {
  LoadCurrencyRecords({{"JPY", "Japanese Yen", "100"}, {"EUR", "Euro", "0.5"}, {"GBP", "Pound Sterling", "0.25"}});
}

using Fields = std::array<std::u16string, 3>;

// A column k and the three fields it should lead to.
struct ColumnCase {
  int k;
  Fields fields;
  friend void PrintTo(const ColumnCase& c, std::ostream* os) { *os << "column " << c.k; }
};

std::string ColumnName(const ::testing::TestParamInfo<ColumnCase>& row) {
  return "column" + std::to_string(row.param.k);
}

class RecalculateRates : public WithConverter<::testing::TestWithParam<ColumnCase>> {};

// Columns USD, EUR, JPY: 10 typed into field k converts into the other two at their rates.
TEST_P(RecalculateRates, otherFieldsAreConvertedAtTheSelectedRates) {
  const auto& c = GetParam();
  LoadFourCurrencies();
  StartConverter(view, {u"USD", u"EUR", u"JPY"}, u"");
  view.Type(c.k, u"10");
  EXPECT_EQ(view.Amounts(), c.fields);
}

INSTANTIATE_TEST_SUITE_P(Columns, RecalculateRates,
                         ::testing::Values(ColumnCase{1, {u"10", u"5", u"1000"}},
                                           ColumnCase{2, {u"20", u"10", u"2000"}},
                                           ColumnCase{3, {u"0.1", u"0.05", u"10"}}),
                         ColumnName);

class RecalculateCurrencyChange : public WithConverter<::testing::TestWithParam<ColumnCase>> {};

// Picking GBP in list k: field k keeps its number, now in pounds, the others
// are recomputed from it, the label and the remembered position follow.
TEST_P(RecalculateCurrencyChange, pickedColumnIsTheSource) {
  const auto& c = GetParam();
  LoadFourCurrencies();
  StartConverter(view, {u"USD", u"EUR", u"JPY"}, u"10");
  ASSERT_EQ(view.Amounts(), (Fields{u"10", u"5", u"1000"}));
  const auto settingsBefore = g_appGlobals.settingValues;

  view.Pick(c.k, view.PositionOf(c.k, u"GBP"));

  EXPECT_EQ(view.Amounts(), c.fields);
  EXPECT_TRUE(view.Calls({Op::PlaceCaret}).empty());
  EXPECT_EQ(view.Label(c.k), u"GBP");
  for (std::size_t i = 0; i < settingsBefore.size(); ++i) {
    EXPECT_EQ(g_appGlobals.settingValues[i], i == static_cast<std::size_t>(c.k) ? u"1" : settingsBefore[i]) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Columns, RecalculateCurrencyChange,
                         ::testing::Values(ColumnCase{1, {u"10", u"20", u"4000"}},
                                           ColumnCase{2, {u"20", u"5", u"2000"}},
                                           ColumnCase{3, {u"4000", u"2000", u"1000"}}),
                         ColumnName);

class RecalculateSelection : public WithConverter<> {};

TEST_F(RecalculateSelection, listWithoutSelectionStopsConversionUntilPicked) {
  LoadFourCurrencies();
  StartConverter(view, {u"USD", u"EUR", u"JPY"}, u"10");
  view.SelectCurrency(2, 99);  // a remembered position past the end
  ASSERT_EQ(view.Selection(2), -1);
  view.ClearLog();

  view.Type(1, u"20");
  EXPECT_EQ(view.Amounts(), (Fields{u"20", u"5", u"1000"}));
  EXPECT_TRUE(view.Calls({Op::GetAmount, Op::SetAmount, Op::PlaceCaret}).empty());
  EXPECT_TRUE(g_bRecalcReady);
  EXPECT_EQ(g_nRecalcSource, 0);

  view.Pick(2, view.PositionOf(2, u"JPY"));
  EXPECT_EQ(view.Label(2), u"JPY");
  EXPECT_EQ(g_appGlobals.settingValues[AppGlobals::Currency2], u"2");
  EXPECT_EQ(view.Amounts(), (Fields{u"0.05", u"5", u"5"}));
}

TEST_F(RecalculateSelection, missingSelectionIsSeenBeforeAnythingElseIsRead) {
  LoadFourCurrencies();
  StartConverter(view, {u"USD", u"EUR", u""}, u"10");
  view.ClearLog();
  view.Type(1, u"3");
  EXPECT_EQ(view.Calls({Op::GetSelection, Op::GetText, Op::GetAmount}).size(), 3u)
      << "the three selections are read, then nothing more";
}

// Codes of other lengths, and a second "USD" row. Rows in file order:
// 0 USD (1), 1 ABCD (4), 2 EU (0.5), 3 USD (2), 4 JPY (100). Sorted items:
// 0 "ABCD ...", 1 "EU ...", 2 "JPY ...", 3 "USD US Dollar (second)", 4 "USD United States Dollar".
struct LookupCase {
  const char* name;
  int position;           // the item picked in list 2
  std::u16string label;   // the first three characters of the item
  std::u16string field2;  // 100 yen in that list's row
  friend void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }
};

class RecalculateLookup : public WithConverter<::testing::TestWithParam<LookupCase>> {};

TEST_P(RecalculateLookup, rowIsTheLowestWholeCodeMatchElseThePosition) {
  const auto& c = GetParam();
  LoadCurrencyRecords({{"ABCD", "Four Letters", "4"},
                       {"EU", "Two Letters", "0.5"},
                       {"USD", "US Dollar (second)", "2"},
                       {"JPY", "Japanese Yen", "100"}});
  StartConverter(view, {u"JPY", u"JPY", u"USD"}, u"100");
  view.Pick(2, c.position);
  view.Type(1, u"100");
  EXPECT_EQ(view.Label(2), c.label);
  EXPECT_EQ(view.Amounts(), (Fields{u"100", c.field2, u"1"}));
}

INSTANTIATE_TEST_SUITE_P(Codes, RecalculateLookup,
                         ::testing::Values(
                             // "ABC" is no code: position 0 is taken as the row, the base row.
                             LookupCase{"longerCodeFallsBackToPosition", 0, u"ABC", u"1"},
                             // "EU " is no code: position 1 is taken as the row, which is ABCD's.
                             LookupCase{"shorterCodeFallsBackToPosition", 1, u"EU ", u"4"},
                             LookupCase{"threeLetterCodeIsFound", 2, u"JPY", u"100"},
                             // Both USD items find row 0; the second USD row's rate is never used.
                             LookupCase{"secondUsdRowUsesTheFirst", 3, u"USD", u"1"},
                             LookupCase{"baseRow", 4, u"USD", u"1"}),
                         testing_support::ParamName());

TEST_F(RecalculateSelection, positionBeyondTheTableConvertsNothing) {
  // A list that no longer matches the table (more items than rows) must not
  // make the engine read past the table's end.
  LoadCurrencyRecords({{"AB", "Two Letters", "2"}, {"CD", "Two More", "3"}});
  StartConverter(view, {u"USD", u"USD", u"USD"}, u"5");
  view.AddCurrencyItem(2, u"ZZ Extra");
  view.Pick(2, 3);
  view.ClearLog();
  view.Type(1, u"6");
  EXPECT_TRUE(view.Calls({Op::SetAmount, Op::PlaceCaret}).empty());
  EXPECT_TRUE(g_bRecalcReady);
  EXPECT_EQ(g_nRecalcSource, 0);
}

}  // namespace
}  // namespace conversion_test
