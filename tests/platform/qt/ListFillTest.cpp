// SPDX-License-Identifier: GPL-3.0-or-later
// Filling a drop-down list in one pass ends exactly as adding the same items
// one at a time would: the same items in the same order, the same selection.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "TestDialogs.h"

namespace {

using test_dialogs::RecordingDialog;
using test_dialogs::RunModal;
using namespace test_dialogs;

struct ListState {
  std::vector<std::u16string> items;
  int selection;
  std::u16string shown;
  bool operator==(const ListState&) const = default;
};

ListState StateOf(const CComboBox& list) {
  ListState state{{}, list.GetCurSel(), list.GetWindowText()};
  for (int i = 0; i < list.GetCount(); ++i) state.items.push_back(list.GetLBText(i));
  return state;
}

TEST(ListFill, oneFillEndsAsAddingEachItemInTurn) {
  const struct {
    const char* name;
    std::vector<std::u16string> before;  // added one by one first
    int selected;                        // then selected (-1: none)
    std::vector<std::u16string> added;
  } cases[] = {
      {"an empty list", {}, -1, {u"USD Dollar", u"EUR Euro", u"eur lower", u"AUD Dollar", u"\u00C5LD accented"}},
      {"equal items keep their turn", {}, -1, {u"EUR Euro", u"EUR", u"EUR Euro", u"EUR Euro ", u"EUR Euro"}},
      {"items before and after the selected one",
       {u"EUR Euro", u"GBP Pound", u"USD Dollar"},
       1,
       {u"AAA First", u"ZZZ Last", u"GBP Pound", u"CHF Franc", u"GBP Pound"}},
      {"units above one byte sort by both their bytes",
       {},
       -1,
       {u"\u0416AB", u"\u0116AB", u"\u04FFAB", u"\u0416AA", u"\uFF21", u"\u0416AB", u"A\u0100", u"A\u00FF"}},
      {"short texts and zero units",
       {},
       -1,
       {u"EURO", std::u16string(u"EU\0R", 4), u"EU", std::u16string(u"EU\0", 3), u"E", u"EURO"}},
      {"no selection stays none", {u"b", u"d"}, -1, {u"a", u"c", u"e"}},
      {"nothing added", {u"b", u"d"}, 0, {}},
  };
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    dialog.log.clear();
    CComboBox* const lists[] = {&dialog.m_sorted, &dialog.m_unsorted};
    for (const auto& c : cases) {
      const auto prepare = [&] {
        for (CComboBox* list : lists) {
          list->ResetContent();
          for (const auto& item : c.before) list->AddString(item);
          list->SetCurSel(c.selected);
        }
      };
      prepare();
      std::vector<ListState> oneByOne;
      for (CComboBox* list : lists) {
        for (const auto& item : c.added) list->AddString(item);
        oneByOne.push_back(StateOf(*list));
      }
      // Both lists in one call: the sorted one sorts, the other appends.
      prepare();
      CComboBox::AddStrings({&dialog.m_sorted, &dialog.m_unsorted}, c.added);
      EXPECT_EQ(StateOf(dialog.m_sorted), oneByOne[0]) << c.name << ", sorted";
      EXPECT_EQ(StateOf(dialog.m_unsorted), oneByOne[1]) << c.name << ", unsorted";
      // A sorted list alone may take the texts over and sort them in place.
      prepare();
      CComboBox::AddStrings({&dialog.m_sorted}, c.added);
      EXPECT_EQ(StateOf(dialog.m_sorted), oneByOne[0]) << c.name << ", sorted alone";
    }
    EXPECT_TRUE(dialog.log.empty()) << "filling raises no CBN_SELCHANGE";
  });
}

// A long list in shuffled order, with codes that repeat (so that runs of
// items agree on their first units and sort by the rest), equal items and
// names beyond one byte: what the sort of a long list must get right.
TEST(ListFill, aLongShuffledListEndsAsAddingEachItemInTurn) {
  std::vector<std::u16string> added;
  std::mt19937 random(7);
  const std::u16string names[] = {u"Dollar", u"Dollar", u"Euro", u"\u0420\u0443\u0431\u043B\u044C", u"", u"Dollar 2"};
  for (int i = 0; i < 3000; ++i) {
    const auto unit = [&](int spread) { return static_cast<char16_t>(u'A' + random() % spread); };
    std::u16string code = {unit(4), unit(4), random() % 5 == 0 ? u'\u0100' : unit(3)};
    added.push_back(code + u" " + names[random() % std::size(names)]);
  }
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    for (const auto& item : added) dialog.m_sorted.AddString(item);
    const ListState expected = StateOf(dialog.m_sorted);
    dialog.m_sorted.ResetContent();
    CComboBox::AddStrings({&dialog.m_sorted}, added);
    EXPECT_EQ(StateOf(dialog.m_sorted), expected);
  });
}

}  // namespace
