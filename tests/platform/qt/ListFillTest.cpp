// SPDX-License-Identifier: GPL-3.0-or-later
// Filling a drop-down list in one pass ends exactly as adding the same items
// one at a time would: the same items in the same order, the same selection.
#include <gtest/gtest.h>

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
    }
    EXPECT_TRUE(dialog.log.empty()) << "filling raises no CBN_SELCHANGE";
  });
}

}  // namespace
