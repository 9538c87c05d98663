// SPDX-License-Identifier: GPL-3.0-or-later
// When the engine runs: the amount and list handlers, and the refill of the
// lists after the table has been reloaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "conversion/ConversionEngine.h"
#include "conversion/ConversionTriggers.h"
#include "conversion/ConverterFixture.h"
#include "data/AppGlobals.h"
#include "data/CurrencyTable.h"
#include "support/ParamName.h"

namespace conversion_test {
namespace {

using testing_support::LoadCurrencyRecords;
using testing_support::StartConverter;
using Fields = std::array<std::u16string, 3>;

// Checks when typing, picking and reloading the list start a conversion, and what they leave in
// the fields, the labels and the stored settings. The tests load records into the global table,
// fill the lists with RefreshCurrencyLists or start the converter whole, then act on the scripted
// view and read its log. Two globals guard the amount handlers: g_bRecalcReady, set once the
// engine is armed, and g_nRecalcSource, the field being converted. The fixture disarms the engine
// around each test, as these outlive the view.
void LoadThreeCurrencies(const char* eurRate = "0.5", const char* jpyRate = "100") {
  LoadCurrencyRecords({{"EUR", "Euro", eurRate}, {"JPY", "Japanese Yen", jpyRate}});
}

using Handler = void (*)(ConverterView&);
const Handler kAmountHandlers[] = {OnUpdateAmount1, OnUpdateAmount2, OnUpdateAmount3};

// Whether each amount handler runs the engine, for each state of the guards.
struct GuardCase {
  const char* name;
  bool ready;
  // What g_nRecalcSource is set to: 0 when no field is being converted, else the number of that
  // field, 1 to 3.
  int source;
  std::array<bool, 3> runs;  // handler 1, 2, 3
  friend void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }
};

class AmountHandlerGuard : public WithConverter<::testing::TestWithParam<GuardCase>> {};

TEST_P(AmountHandlerGuard, runsOnlyWhenArmedAndNoOtherFieldRuns) {
  const auto& c = GetParam();
  LoadThreeCurrencies();
  StartConverter(view, {u"USD", u"EUR", u"JPY"}, u"10");
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE("handler " + std::to_string(k));
    // Both guards are set afresh for each handler, since one that ran before may have left them
    // other than the case asks.
    g_bRecalcReady = c.ready;
    g_nRecalcSource = c.source;
    // The check for an empty log below holds only if the calls of the start and of the handler
    // before are gone.
    view.ClearLog();
    kAmountHandlers[k - 1](view);
    // A read of a list's selection is taken as the sign that the engine ran: it has to know the
    // currencies, while a handler that is turned away reads nothing.
    const bool ran = !view.Calls({Op::GetSelection}).empty();
    EXPECT_EQ(ran, c.runs[static_cast<std::size_t>(k - 1)]);
    if (!ran) {
      EXPECT_TRUE(view.Log().empty()) << "nothing read or written";
      EXPECT_EQ(g_bRecalcReady, c.ready);
      EXPECT_EQ(g_nRecalcSource, c.source);
    }
  }
}

// A field being converted still lets its own handler through. With source 2, handler 2 runs while
// 1 and 3 are turned away, so writing a field's corrected text back may convert again, but writing
// a result into another field may not.
INSTANTIATE_TEST_SUITE_P(States, AmountHandlerGuard,
                         ::testing::Values(GuardCase{"notArmed", false, 0, {false, false, false}},
                                           GuardCase{"idle", true, 0, {true, true, true}},
                                           GuardCase{"notArmedWhileField2Runs", false, 2, {false, false, false}},
                                           GuardCase{"field1Running", true, 1, {true, false, false}},
                                           GuardCase{"field2Running", true, 2, {false, true, false}},
                                           GuardCase{"field3Running", true, 3, {false, false, true}}),
                         testing_support::ParamName());

class ConversionTriggers : public WithConverter<> {};

TEST_F(ConversionTriggers, engineWritesRaiseNotificationsThatAreTurnedAway) {
  LoadThreeCurrencies();
  StartConverter(view, {u"USD", u"EUR", u"JPY"}, u"10");
  for (const int k : {1, 2, 3}) {
    view.ClearLog();
    view.Type(k, u"1.5x");  // a write back, a nested run, and writes to both other fields
    // One write back and one run's writes to the two other fields make only three calls; a fourth
    // shows that the nested run wrote too.
    EXPECT_GE(view.Calls({Op::SetAmount}).size(), 4u);
    EXPECT_FALSE(view.AnyCallFromAWriteNotification()) << "field " << k;
    // The nested run must leave the guards as they were when idle. A source left at 2, say, would
    // turn away the handlers of fields 1 and 3 from then on.
    EXPECT_TRUE(g_bRecalcReady);
    EXPECT_EQ(g_nRecalcSource, 0);
  }
}

TEST_F(ConversionTriggers, writesBeforeArmingStartNoConversion) {
  LoadThreeCurrencies();
  // This fills the lists but does not arm the engine, unlike StartConverter.
  RefreshCurrencyLists(view, 1);
  // With a currency selected in each list, the missing arming is the only thing left to hold a
  // conversion back.
  for (int k = 1; k <= 3; ++k) view.SelectCurrency(k, 0);
  view.ClearLog();
  view.SetAmountText(1, u"12");
  view.SetAmountText(2, u"");
  view.Type(3, u"4");
  // Type acts as the user and logs no write of its own, so three texts make two entries.
  EXPECT_EQ(view.Log().size(), 2u) << "only the two writes themselves";
  EXPECT_EQ(view.Amounts(), (Fields{u"12", u"", u"4"}));
  EXPECT_FALSE(g_bRecalcReady);
}

TEST_F(ConversionTriggers, pickBeforeArmingStillRemembersAndLabels) {
  LoadThreeCurrencies();
  RefreshCurrencyLists(view, 1);
  // The items sort as EUR 0, JPY 1, USD 2, so position 1 is the yen.
  view.Pick(3, 1);
  // The setting holds the position in the list as text, not the currency's code.
  EXPECT_EQ(g_appGlobals.settingValues[AppGlobals::Currency3], u"1");
  EXPECT_EQ(view.Label(3), u"JPY");
  EXPECT_TRUE(view.Calls({Op::GetAmount, Op::SetAmount}).empty());
  EXPECT_FALSE(g_bRecalcReady);
}

TEST_F(ConversionTriggers, pickInAListWithoutItemsStoresMinusOne) {
  // No table: the lists are empty. The handler stores what the list reports.
  RefreshCurrencyLists(view, 1);
  // Called directly, because an empty list has no item that Pick could choose.
  OnSelChangeCurrency2(view);
  EXPECT_EQ(g_appGlobals.settingValues[AppGlobals::Currency2], u"-1");
  EXPECT_EQ(view.Label(2), u"");
}

// The refill after a reload keeps currencies, not positions.
struct RefreshCase {
  const char* name;
  // The dollar is not among the records: loading adds it as the base row, so two records make
  // three items.
  std::vector<testing_support::ListRecord> newList;
  int source;  // the field the amounts follow from
  std::array<std::u16string, 3> labels;
  // Positions in the sorted lists after the refill; -1 where nothing is selected.
  std::array<int, 3> selections;
  Fields fields;
  friend void PrintTo(const RefreshCase& c, std::ostream* os) { *os << c.name; }
};

class RefreshLists : public WithConverter<::testing::TestWithParam<RefreshCase>> {};

// Before: items EUR 0, JPY 1, USD 2; columns USD, EUR, JPY; 10 dollars.
TEST_P(RefreshLists, listsAreRebuiltAndKeepTheirCurrencies) {
  const auto& c = GetParam();
  LoadThreeCurrencies();
  StartConverter(view, {u"USD", u"EUR", u"JPY"}, u"10");
  // An ASSERT, because the expected fields of the cases are worked out from these amounts; with
  // others the checks below would mean nothing.
  ASSERT_EQ(view.Amounts(), (Fields{u"10", u"5", u"1000"}));
  // The positions of USD, EUR and JPY before the reload, and the amount. The refill moves
  // selections without a pick by the user, so it must leave these texts alone even where a
  // position changes.
  g_appGlobals.settingValues = {u"", u"2", u"0", u"1", u"10"};
  const auto settingsBefore = g_appGlobals.settingValues;

  LoadCurrencyRecords(c.newList);
  // The new table has to be in place before this call, which rebuilds the lists from it.
  RefreshCurrencyLists(view, c.source);

  std::vector<std::u16string> items;
  for (std::size_t i = 0; i < g_currencyTable.codes().size(); ++i) {
    items.push_back(g_currencyTable.codes()[i] + u" " + g_currencyTable.names()[i]);
  }
  // The table keeps the order of loading while the lists are sorted. Each text begins with its
  // code, so the codes decide the order.
  std::sort(items.begin(), items.end());
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE("list " + std::to_string(k));
    EXPECT_EQ(view.Items(k), items);
    EXPECT_EQ(view.Selection(k), c.selections[static_cast<std::size_t>(k - 1)]);
    EXPECT_EQ(view.Label(k), c.labels[static_cast<std::size_t>(k - 1)]);
  }
  EXPECT_EQ(view.Amounts(), c.fields);
  EXPECT_EQ(g_appGlobals.settingValues, settingsBefore);
}

// In "fromAnotherField" field 2 keeps its 5 euros. At the new rate of 0.25 to the dollar they make
// 5 / 0.25 = 20 dollars, and 20 * 100 = 2000 yen. Started from field 1, the same list would have
// kept 10 dollars and shown 2.5 euros.
INSTANTIATE_TEST_SUITE_P(Reloads, RefreshLists,
                         ::testing::Values(RefreshCase{"sameCurrenciesNewRates",
                                                       {{"EUR", "Euro", "0.25"}, {"JPY", "Japanese Yen", "200"}},
                                                       1,
                                                       {u"USD", u"EUR", u"JPY"},
                                                       {2, 0, 1},
                                                       {u"10", u"2.5", u"2000"}},
                                           // AUD and CHF sort before picked ones: every pick moves with its currency.
                                           RefreshCase{"currenciesAddedBeforeThePicks",
                                                       {{"JPY", "Japanese Yen", "100"},
                                                        {"CHF", "Swiss Franc", "0.8"},
                                                        {"EUR", "Euro", "0.5"},
                                                        {"AUD", "Australian Dollar", "2"}},
                                                       1,
                                                       {u"USD", u"EUR", u"JPY"},
                                                       {4, 2, 3},
                                                       {u"10", u"5", u"1000"}},
                                           // The amounts follow from the field given, the one last typed into.
                                           RefreshCase{"fromAnotherField",
                                                       {{"AUD", "Australian Dollar", "2"},
                                                        {"EUR", "Euro", "0.25"},
                                                        {"JPY", "Japanese Yen", "100"}},
                                                       2,
                                                       {u"USD", u"EUR", u"JPY"},
                                                       {3, 1, 2},
                                                       {u"20", u"5", u"2000"}},
                                           // JPY is gone: list 3 keeps its position 1, which shows USD now.
                                           RefreshCase{"aPickedCurrencyDropped",
                                                       {{"EUR", "Euro", "0.5"}},
                                                       1,
                                                       {u"USD", u"EUR", u"USD"},
                                                       {1, 0, 1},
                                                       {u"10", u"5", u"10"}},
                                           // Only the base row is left: EUR falls back to position 0, USD; JPY's
                                           // position 1 reaches no item, and nothing is converted.
                                           RefreshCase{"onlyTheBaseRowLeft",
                                                       {{"AAA", "Zero Rate", "0"}},
                                                       1,
                                                       {u"USD", u"USD", u""},
                                                       {0, 0, -1},
                                                       {u"10", u"5", u"1000"}}),
                         testing_support::ParamName());

TEST_F(ConversionTriggers, pickAfterAShortRefreshConvertsAgain) {
  LoadThreeCurrencies();
  // 10 euros at 0.5 to the dollar are 20 dollars, and those are 2000 yen: the amount that field 3
  // still holds when it is picked below.
  StartConverter(view, {u"EUR", u"USD", u"JPY"}, u"10");
  // A record with the rate 0 adds no row, which leaves a table of USD alone.
  LoadCurrencyRecords({{"AAA", "Zero Rate", "0"}});
  RefreshCurrencyLists(view, 1);
  // The yen is gone and its old position 1 lies past the single item, so list 3 has no selection
  // and the refill converts nothing.
  ASSERT_EQ(view.Selection(3), -1);

  // Once list 3 has a currency again, the pick converts from its own field, not from field 1,
  // which the refill was given.
  view.Pick(3, 0);
  EXPECT_EQ(view.Label(3), u"USD");
  EXPECT_EQ(g_appGlobals.settingValues[AppGlobals::Currency3], u"0");
  // Field 3's 2000 now counts in dollars; list 1 shows USD since the refill.
  EXPECT_EQ(view.Amounts(), (Fields{u"2000", u"2000", u"2000"}));
}

}  // namespace
}  // namespace conversion_test
