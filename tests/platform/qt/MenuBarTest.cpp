// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: soft keys from the resource, the inserted key, the popup,
// and reaching all of it from the keyboard.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "TestDialogs.h"

namespace {

using namespace test_dialogs;

// Builds a menu bar in a running dialog and drives it with mouse and key events, then looks at the
// dialog's log, its result or the focused widget. The tests call MakeBar inside the body given to
// RunModal, because the bar needs the dialog's live window. Afterwards they reach the key from the
// resource and the inserted key in the same way, through Key and the command number.
const SoftKeyButton kExit{I_IMAGENONE, IDCANCEL, TBSTATE_ENABLED, TBSTYLE_AUTOSIZE, 0, u"Exit"};

// Relies on each button having its command number as object name, so IDCANCEL is looked up as "2".
// The result is null when no such button exists.
QPushButton* Key(CDialog& dialog, int command) {
  return dialog.widget()->findChild<QPushButton*>(QString::number(command));
}

// Creates the bar with "Menu" and inserts "Exit" beside it, as the program does.
void MakeBar(RecordingDialog& dialog) {
  // A failed ASSERT leaves only this function; the calling test goes on with its next line.
  ASSERT_TRUE(dialog.CreateMenuBar(kMenuBar));
  ASSERT_TRUE(dialog.GetMenuBar()->InsertButton(1, kExit));
}

TEST(MenuBar, theResourceGivesMenuAndTheDialogAddsExit) {
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    EXPECT_FALSE(dialog.CreateMenuBar(999));
    MakeBar(dialog);
    EXPECT_EQ(dialog.GetMenuBar()->GetButtonCount(), 2);
    // With two keys, index 2 would append and index 3 lies past that, so the insertion is refused.
    // MakeBar's index 1 was the append position while the bar had one key.
    EXPECT_FALSE(dialog.GetMenuBar()->InsertButton(3, kExit));
    QPushButton* menu = Key(dialog, kMenuKey);
    QPushButton* exit = Key(dialog, IDCANCEL);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(menu->text(), "Menu");
    EXPECT_EQ(exit->accessibleName(), "Exit");
    // Along the bottom of the window, "Menu" on the left and "Exit" on the right.
    const QRect menuPlace(menu->mapTo(dialog.widget(), QPoint(0, 0)), menu->size());
    const QRect exitPlace(exit->mapTo(dialog.widget(), QPoint(0, 0)), exit->size());
    RECT client;
    dialog.GetClientRect(&client);
    // Both sides are in window coordinates: the client area must end where the keys begin, or
    // above.
    EXPECT_GE(menuPlace.top(), client.bottom);
    EXPECT_LT(menuPlace.right(), exitPlace.left());
    EXPECT_GT(exitPlace.right(), dialog.widget()->width() / 2);
  });
}

TEST(MenuBar, menuItemsReachTheMessageMap) {
  const struct {
    // Counted from a popup just opened: one press selects "Update", two select "About".
    int downs;
    const char* logged;
  } cases[] = {{1, "command 1002"}, {2, "command 1009"}};  // the separator is skipped
  for (const auto& c : cases) {
    RecordingDialog dialog;
    RunModal(dialog, [&] {
      MakeBar(dialog);
      QTest::mouseClick(Key(dialog, kMenuKey), Qt::LeftButton);
      auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(popup, nullptr);
      const QList<QAction*> items = popup->actions();
      ASSERT_EQ(items.size(), 3);
      EXPECT_EQ(items[0]->text(), "Update");
      EXPECT_TRUE(items[1]->isSeparator());
      EXPECT_EQ(items[2]->text(), "About");
      for (int i = 0; i < c.downs; ++i) QTest::keyClick(popup, Qt::Key_Down);
      dialog.log.clear();
      QTest::keyClick(popup, Qt::Key_Return);
      EXPECT_EQ(dialog.log, std::vector<std::string>{c.logged});
      EXPECT_FALSE(popup->isVisible());
    });
  }
}

TEST(MenuBar, exitEndsTheDialogWithCancel) {
  RecordingDialog dialog;
  EXPECT_EQ(RunModal(dialog,
                     [&] {
                       MakeBar(dialog);
                       QTest::mouseClick(Key(dialog, IDCANCEL), Qt::LeftButton);
                     }),
            IDCANCEL);
}

TEST(MenuBar, theKeysFollowTheControlsInTheFocusOrder) {
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    MakeBar(dialog);
    QWidget* window = dialog.widget();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // This is the last control in the template with WS_TABSTOP, so one Tab leaves the controls and
    // reaches the first key.
    dialog.GetDlgItem(kUnsortedList)->widget()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Key(dialog, kMenuKey));
    // Space presses the focused key: the menu opens, Enter runs its first item.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_Escape);
    // The popup has to be gone before the next Tab, which must move on from the "Menu" key.
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Key(dialog, IDCANCEL));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  });
  EXPECT_EQ(dialog.log.back(), "destroy");
}

}  // namespace
