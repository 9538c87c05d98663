// SPDX-License-Identifier: GPL-3.0-or-later
// The test view must behave like the dialog's controls where the conversion
// code can tell, or the other tests prove nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/ConversionEngine.h"
#include "conversion/ConverterFixture.h"

namespace conversion_test {
namespace {

class TestViewControls : public WithConverter<> {};

// Code unit order puts capitals before small letters and both before U+00C5, so "eur" comes after
// "USD" and the accented item is last. A second equal item is kept, not merged.
TEST_F(TestViewControls, itemsGoToTheirSortedPlaceByCodeUnits) {
  for (const char16_t* item :
       {u"USD United States Dollar", u"EUR Euro", u"eur lower case", u"EUR Euro", u"\u00C5LA Accented", u"ABC First"}) {
    view.AddCurrencyItem(1, item);
  }
  const std::vector<std::u16string> expected = {u"ABC First",      u"EUR Euro",
                                                u"EUR Euro",       u"USD United States Dollar",
                                                u"eur lower case", u"\u00C5LA Accented"};
  EXPECT_EQ(view.Items(1), expected);
  EXPECT_TRUE(view.Items(2).empty());
}

TEST_F(TestViewControls, selectionOutsideTheListLeavesNone) {
  for (const char16_t* item : {u"AAA A", u"BBB B"}) view.AddCurrencyItem(2, item);
  // The cases share one list and run in order, so a bad position is also tried while an item is
  // selected: -1 follows 1, and 2, the first position past the two items, follows 0. Both must
  // clear the selection.
  const struct {
    int position;
    int selection;
    std::u16string text;
  } cases[] = {{1, 1, u"BBB B"}, {-1, -1, u""}, {0, 0, u"AAA A"}, {2, -1, u""}, {-5, -1, u""}, {99, -1, u""}};
  for (const auto& c : cases) {
    view.SelectCurrency(2, c.position);
    EXPECT_EQ(view.GetCurrencySelection(2), c.selection) << c.position;
    EXPECT_EQ(view.GetCurrencyText(2), c.text) << c.position;
  }
}

TEST_F(TestViewControls, selectedItemStaysSelectedWhenAnItemIsAddedBeforeIt) {
  for (const char16_t* item : {u"EUR Euro", u"USD Dollar"}) view.AddCurrencyItem(3, item);
  view.SelectCurrency(3, 1);
  // The new item sorts to position 0 and pushes USD from 1 to 2, so the selection has to move with
  // its item; the text is compared because the number changes.
  view.AddCurrencyItem(3, u"AUD Australian Dollar");
  EXPECT_EQ(view.GetCurrencyText(3), u"USD Dollar");
  view.ClearCurrencyList(3);
  EXPECT_EQ(view.GetCurrencySelection(3), -1);
}

TEST_F(TestViewControls, writesNotifyAndSelectionsDoNot) {
  testing_support::LoadCurrencyRecords({{"EUR", "Euro", "0.5"}});
  testing_support::StartConverter(view, {u"USD", u"EUR", u"USD"}, u"4");
  view.SelectCurrency(2, 1);  // USD, silently: nothing is recomputed
  // 4 dollars at 0.5 are 2 euros, and the 2 stays although list 2 now says USD.
  EXPECT_EQ(view.Amounts(), (std::array<std::u16string, 3>{u"4", u"2", u"4"}));
  EXPECT_EQ(view.Log().size(), 1u);

  // A write from outside the engine (as the dialog's own writes) runs it.
  view.SetAmountText(1, u"6");
  // With USD in all three lists, the 6 is carried over unchanged, which also shows that the silent
  // selection is used by the next conversion.
  EXPECT_EQ(view.Amounts(), (std::array<std::u16string, 3>{u"6", u"6", u"6"}));
  EXPECT_TRUE(view.AnyCallFromAWriteNotification());
}

}  // namespace
}  // namespace conversion_test
