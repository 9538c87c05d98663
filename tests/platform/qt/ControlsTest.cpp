// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of a dialog built from a template, on real widgets.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <stdexcept>

#include "TestDialogs.h"
#include "platform/qt/support/FixedScreenMetrics.h"

namespace {

using test_dialogs::RecordingDialog;
using test_dialogs::RunModal;
using namespace test_dialogs;

// Finds a control by its number: the widget's object name is that number in decimal, so 10 is
// looked up as "10". The search goes through the dialog's whole widget tree and gives null when no
// widget has the name, or when the one that has it is not a T.
template <class T = QWidget>
T* Control(CDialog& dialog, int id) {
  return dialog.widget()->findChild<T*>(QString::number(id));
}

using Log = std::vector<std::string>;

// Each row is looked up twice, through the widget tree by object name and through GetDlgItem by
// number, and both ways must end at the same widget. An empty accessible name in a row is an
// expectation too: that control must have none.
TEST(Controls, eachControlCarriesItsNumberAndWhatItIs) {
  const struct {
    int id;
    const char* accessibleName;
    const char* qtClass;
  } cases[] = {
      {kEdit, "Amount", "QLineEdit"},
      {kOtherEdit, "", "QLineEdit"},
      {kSortedList, "Sorted list", "QComboBox"},
      {kUnsortedList, "Unsorted list", "QComboBox"},
      {kLabel, "", "QLabel"},
      {kGroup, "Group", "QGroupBox"},
  };
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    for (const auto& c : cases) {
      QWidget* w = Control(dialog, c.id);
      ASSERT_NE(w, nullptr) << c.id;
      EXPECT_EQ(w->accessibleName().toStdString(), c.accessibleName);
      EXPECT_TRUE(w->inherits(c.qtClass)) << c.id;
      EXPECT_TRUE(w->isVisible()) << c.id;
      EXPECT_EQ(dialog.GetDlgItem(c.id)->widget(), w);
    }
    // The placeholder has no number and stays hidden.
    const QList<QWidget*> all = dialog.widget()->findChildren<QWidget*>();
    // Searched by accessible name, since without a number there is no object name that Control
    // could look up.
    const auto placeholder =
        std::find_if(all.begin(), all.end(), [](QWidget* w) { return w->accessibleName() == "Placeholder"; });
    // Must be fatal, because the lines below dereference the iterator. It returns from the lambda
    // only; RunModal then ends the dialog that is still open.
    ASSERT_NE(placeholder, all.end());
    EXPECT_TRUE((*placeholder)->objectName().isEmpty());
    EXPECT_TRUE((*placeholder)->isHidden());
    EXPECT_EQ(dialog.GetDlgItem(999), nullptr);
    EXPECT_EQ(dialog.GetDlgItem(kOtherEdit)->GetWindowText(), u"start");
    EXPECT_EQ(dialog.GetWindowText(), u"Test");
  });
}

// Horizontal positions scale with the density from 96: x 9 becomes 9 * 192 / 96 = 18 and 9 * 128 /
// 96 = 12, and width 90 becomes 180 and 120. The screen grows alike, in whole-number division, so
// at 128 it is 320 by 426.
TEST(Controls, positionsAreDialogUnitsAtTheScreensDensity) {
  const struct { int logPixelsX, x, width; } cases[] = {{96, 9, 90}, {192, 18, 180}, {128, 12, 120}};
  // Filled by the 96 row and read by the 192 row, so the 96 row has to stay ahead of it in the
  // table.
  int heightAt96 = 0;
  for (const auto& c : cases) {
    testing_support::FixedScreenMetrics screen(c.logPixelsX * 240 / 96, c.logPixelsX * 320 / 96, c.logPixelsX);
    RecordingDialog dialog;
    RunModal(dialog, [&] {
      const QRect edit = Control(dialog, kEdit)->geometry();
      EXPECT_EQ(edit.x(), c.x) << c.logPixelsX;
      EXPECT_EQ(edit.width(), c.width) << c.logPixelsX;
      EXPECT_EQ(dialog.widget()->size(), QSize(c.logPixelsX * 240 / 96, c.logPixelsX * 320 / 96));
      // Eight vertical units are the font's height, which grows with the density.
      if (c.logPixelsX == 96) heightAt96 = edit.height();
      if (c.logPixelsX == 192) {
        // The height comes from the font, which need not double exactly, hence a margin of 3
        // pixels each way: 20 at density 96 would allow 37 to 43 at 192.
        EXPECT_GE(edit.height(), 2 * heightAt96 - 3);
        EXPECT_LE(edit.height(), 2 * heightAt96 + 3);
      }
    });
  }
  // Also fails if the 96 row never stored a height, as the variable would still be 0.
  EXPECT_GT(heightAt96, 8);
}

// The log is read straight after each call, with no event loop turn between, so a notification
// that was only queued would be missed and fail the test.
TEST(Controls, settingAnEditsTextRaisesEnUpdateOnceBeforeReturning) {
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    // Drops whatever was recorded while the dialog opened, so that the exact comparisons below see
    // only what this body causes.
    dialog.log.clear();
    dialog.m_edit.SetWindowText(u"12");
    EXPECT_EQ(dialog.log, Log{"EN_UPDATE 10"});
    EXPECT_EQ(dialog.m_edit.GetWindowText(), u"12");
    // The same text again still notifies, as a rewrite of the field must.
    dialog.m_edit.SetWindowText(u"12");
    dialog.SetDlgItemText(kEdit, u"");
    EXPECT_EQ(dialog.log, (Log{"EN_UPDATE 10", "EN_UPDATE 10", "EN_UPDATE 10"}));
    // Labels and group boxes raise nothing.
    dialog.m_label.SetWindowText(u"EUR");
    dialog.m_group.SetWindowText(u"Currencies");
    // Still the three entries of the edit; the label and the group box added none.
    EXPECT_EQ(dialog.log.size(), 3u);
    EXPECT_EQ(Control<QLabel>(dialog, kLabel)->text(), "EUR");
    EXPECT_EQ(Control<QGroupBox>(dialog, kGroup)->title(), "Currencies");
  });
}

// One notification per change of the text, not per call: "1.5" is three keys and three entries,
// and Backspace is the fourth, leaving "1.".
TEST(Controls, typingRaisesEnUpdateForEveryChange) {
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    auto* edit = Control<QLineEdit>(dialog, kEdit);
    dialog.log.clear();
    QTest::keyClicks(edit, "1.5");
    EXPECT_EQ(dialog.log, (Log{"EN_UPDATE 10", "EN_UPDATE 10", "EN_UPDATE 10"}));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(dialog.log.size(), 4u);
    EXPECT_EQ(dialog.m_edit.GetWindowText(), u"1.");
    // A key that changes nothing raises nothing.
    QTest::keyClick(edit, Qt::Key_Right);
    // The caret already stands at the end of "1.", and a caret key would not alter the text
    // anyway.
    EXPECT_EQ(dialog.log.size(), 4u);
  });
}

// The handler takes out the first small letter and writes the field again, which calls the handler
// once more from inside itself. Typing "12x3" logs one entry each for 1 and 2, one for "12x", a
// nested one for the rewrite to "12", and one for 3: five in all.
TEST(Controls, aHandlerMayRewriteTheFieldTheUserIsTypingIn) {
  RecordingDialog dialog;
  dialog.onEditUpdate = [](RecordingDialog& d) {
    std::u16string text = d.m_edit.GetWindowText();
    const auto letter = std::find_if(text.begin(), text.end(), [](char16_t c) { return c >= u'a' && c <= u'z'; });
    // Ends the recursion: each rewrite has one letter fewer, so the nested call finally finds
    // none. Without this return, erase would also be given the end iterator.
    if (letter == text.end()) return;
    text.erase(letter);
    d.m_edit.SetWindowText(text);
    // Comes after the rewrite and uses the shortened length, so the next key is appended: the
    // caret stands at 2 in "12" before the 3 arrives.
    d.m_edit.SetSel(static_cast<int>(text.size()), static_cast<int>(text.size()));
    d.m_edit.ScrollCaret();
  };
  RunModal(dialog, [&] {
    auto* edit = Control<QLineEdit>(dialog, kEdit);
    dialog.log.clear();
    QTest::keyClicks(edit, "12x3");
    EXPECT_EQ(edit->text(), "123");
    EXPECT_EQ(edit->cursorPosition(), 3);
    // Four keys and the rewrite, whose own notification re-entered the handler.
    EXPECT_EQ(dialog.log.size(), 5u);
  });
}

// The end is exclusive and the caret lands on it: 1 to 3 in "12345" selects "23" with the caret at
// 3. Positions outside the text are clamped, so -5 to 99 selects everything and 9 to 9 is a bare
// caret at 5.
TEST(Controls, caretAndSelectionAreSetWithoutANotification) {
  const struct {
    int start, end;
    int cursor;
    const char* selected;
  } cases[] = {{2, 2, 2, ""}, {1, 3, 3, "23"}, {-5, 99, 5, "12345"}, {9, 9, 5, ""}};
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    auto* edit = Control<QLineEdit>(dialog, kEdit);
    dialog.m_edit.SetWindowText(u"12345");
    // Has to follow SetWindowText, which logs an EN_UPDATE of its own.
    dialog.log.clear();
    for (const auto& c : cases) {
      dialog.m_edit.SetSel(c.start, c.end);
      EXPECT_EQ(edit->cursorPosition(), c.cursor) << c.start << ".." << c.end;
      EXPECT_EQ(edit->selectedText().toStdString(), c.selected) << c.start << ".." << c.end;
    }
    EXPECT_TRUE(dialog.log.empty());
  });
}

TEST(Controls, aPickRaisesCbnSelChangeAndASelectionFromCodeDoesNot) {
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    for (const char16_t* item : {u"b", u"a", u"c"}) dialog.m_sorted.AddString(item);
    dialog.log.clear();
    // The list sorts b, a, c into a, b, c, so position 0 is "a" and the Down key below moves on to
    // "b" at 1.
    EXPECT_EQ(dialog.m_sorted.SetCurSel(0), 0);
    EXPECT_TRUE(dialog.log.empty());
    EXPECT_EQ(dialog.m_sorted.GetWindowText(), u"a");

    QTest::keyClick(Control(dialog, kSortedList), Qt::Key_Down);
    EXPECT_EQ(dialog.log, Log{"CBN_SELCHANGE 20"});
    EXPECT_EQ(dialog.m_sorted.GetCurSel(), 1);
    EXPECT_EQ(dialog.GetDlgItem(kSortedList)->GetWindowText(), u"b");
    // Picking in the other list names the other control.
    QTest::keyClick(Control(dialog, kUnsortedList), Qt::Key_Down);
    EXPECT_EQ(dialog.log, (Log{"CBN_SELCHANGE 20", "CBN_SELCHANGE 21"}));
  });
}

// Each expected position is the one at the moment of insertion, so the rows depend on their order.
// After USD, EUR and GBP the list is EUR, GBP, USD; "eur" goes last at 3, and the second EUR goes
// in behind the first at 1. That makes five items, so the accented text lands at 5.
TEST(Controls, aSortedListPutsEachItemAtItsPlaceInCodeUnitOrder) {
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    const struct {
      const char16_t* text;
      int position;
    } inserts[] = {
        {u"USD United States Dollar", 0},
        {u"EUR Euro", 0},
        {u"GBP British Pound", 1},
        {u"eur lower case", 3},     // lower case sorts after every capital
        {u"EUR Euro", 1},           // after its equal
        {u"\u00C5LD accented", 5},  // U+00C5 after ASCII
        {u"AUD Australian Dollar", 0},
    };
    for (const auto& insert : inserts) EXPECT_EQ(dialog.m_sorted.AddString(insert.text), insert.position);
    const std::u16string expected[] = {
        u"AUD Australian Dollar",    u"EUR Euro",       u"EUR Euro",         u"GBP British Pound",
        u"USD United States Dollar", u"eur lower case", u"\u00C5LD accented"};
    // Fatal, so that the loop below never asks for a position the list does not have.
    ASSERT_EQ(dialog.m_sorted.GetCount(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(dialog.m_sorted.GetLBText(i), expected[i]) << i;
    // Adding never selects; the device's lists stay without a selection.
    EXPECT_EQ(dialog.m_sorted.GetCurSel(), CB_ERR);
    EXPECT_EQ(dialog.m_sorted.GetWindowText(), u"");

    // A selected item stays selected when others go in before it.
    dialog.m_sorted.SetCurSel(3);
    dialog.m_sorted.AddString(u"AAA");
    // The selection follows the item, not the number: GBP was at 3, and "AAA" going in at 0 moved
    // it to 4.
    EXPECT_EQ(dialog.m_sorted.GetCurSel(), 4);
    EXPECT_EQ(dialog.m_sorted.GetWindowText(), u"GBP British Pound");

    // An unsorted list keeps its template items in their order and appends.
    EXPECT_EQ(dialog.m_unsorted.GetLBText(0), u"pear");
    // Two template items come first, so appending gives 2; sorting would have put "banana" ahead
    // of "pear".
    EXPECT_EQ(dialog.m_unsorted.AddString(u"banana"), 2);
    EXPECT_EQ(dialog.m_unsorted.GetCurSel(), CB_ERR);
  });
}

// With three items the valid positions are 0 to 2, so 3 is the first one beyond the end. A bad
// position clears the selection instead of leaving the former one.
TEST(Controls, aPositionOutsideTheListLeavesNoSelection) {
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    for (const char16_t* item : {u"a", u"b", u"c"}) dialog.m_sorted.AddString(item);
    for (const int position : {-1, 3, 112, -7}) {
      // Selects a real item in every round, so that the empty result comes from the bad position
      // and not from the round before.
      dialog.m_sorted.SetCurSel(1);
      EXPECT_EQ(dialog.m_sorted.SetCurSel(position), CB_ERR) << position;
      EXPECT_EQ(dialog.m_sorted.GetCurSel(), CB_ERR) << position;
      EXPECT_EQ(dialog.m_sorted.GetWindowText(), u"") << position;
      EXPECT_EQ(Control<QComboBox>(dialog, kSortedList)->currentText(), "") << position;
    }
    EXPECT_EQ(dialog.m_sorted.SetCurSel(2), 2);
    dialog.m_sorted.ResetContent();
    EXPECT_EQ(dialog.m_sorted.GetCount(), 0);
    EXPECT_EQ(dialog.m_sorted.GetCurSel(), CB_ERR);
    // The log is not cleared in this test, so this covers every selection, failed selection and
    // reset above.
    EXPECT_EQ(std::count(dialog.log.begin(), dialog.log.end(), "CBN_SELCHANGE 20"), 0);
  });
}

// A number the dialog does not have and a control of another kind are both refused with an
// exception. The refusals leave the edit unbound, and the same object can still be bound
// afterwards.
TEST(Controls, bindingChecksTheNumberAndTheKind) {
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    CEdit edit;
    CComboBox list;
    EXPECT_THROW(dialog.BindControl(kSortedList, edit), std::invalid_argument);
    EXPECT_THROW(dialog.BindControl(kEdit, list), std::invalid_argument);
    EXPECT_THROW(dialog.BindControl(999, edit), std::invalid_argument);
    EXPECT_FALSE(edit.IsBound());
    dialog.BindControl(kOtherEdit, edit);
    EXPECT_EQ(edit.GetWindowText(), u"start");
  });
}

}  // namespace
