// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog's keys, as on a desktop main window: F10 and Alt+M open "Menu",
// whose items answer to their mnemonics; Escape closes an open list or menu
// and nothing else.
#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "ConverterDlgFixture.h"
#include "ui/resources/ResourceIds.h"

namespace {

using namespace testing_support;

// The button's object name is its command id in decimal, the same naming the focus targets below
// are looked up by. The result is null when the dialog has no such button.
QWidget* MenuKey(CConverterDlg& dialog) { return dialog.widget()->findChild<QPushButton*>(QString::number(IDM_MENU)); }

// The null test comes first, so a dialog that no longer has a widget counts as not running instead
// of being dereferenced.
bool Running(CConverterDlg& dialog) { return dialog.widget() != nullptr && dialog.widget()->isVisible(); }

struct Key {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

class ConverterDlgKeysTest : public ConverterDlgTest {
 protected:
  void SetUp() override {
    ConverterDlgTest::SetUp();
    Ship("default.xml", SmallList());
  }
};

TEST_F(ConverterDlgKeysTest, menuKeysOpenTheMenuWhereverTheFocusIs) {
  const Key keys[] = {{"F10", Qt::Key_F10, Qt::NoModifier}, {"Alt+M", Qt::Key_M, Qt::AltModifier}};
  for (const Key& key : keys) {
    // One amount field and one list: with two keys that makes four runs, each with a dialog of its
    // own.
    for (int focus : {IDC_AMOUNT2, IDC_CURRENCY3}) {
      // A new recorder for each run, so the count of one box below covers this run alone.
      ScriptedMessageBoxes shown;
      RunDialog([&](CConverterDlg& dialog) {
        PressKey(dialog, key.key, key.modifiers, dialog.widget()->findChild<QWidget*>(QString::number(focus)));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failed ASSERT leaves only the lambda: the menu is not dereferenced, and the loop goes
        // on to the next focus.
        ASSERT_NE(menu, nullptr) << key.name << " from " << focus;
        // The parent tells this menu from any other popup, such as the drop-down of the list that
        // had the focus.
        EXPECT_EQ(menu->parentWidget(), MenuKey(dialog)) << key.name;
        // "&About": A chooses it.
        QTest::keyClick(menu, Qt::Key_A);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << key.name;
        ASSERT_EQ(shown.shown().size(), 1u) << key.name;
        // Searching backwards from position 0 can match only at the start, so 0 means the text
        // begins with the version line; what follows it is left open here.
        EXPECT_EQ(shown.shown()[0].text.rfind(u"Version 0.7.4\n", 0), 0u) << key.name;
        EXPECT_TRUE(Running(dialog)) << key.name;
      });
    }
  }
}

TEST_F(ConverterDlgKeysTest, escapeClosesAnOpenListOrMenuAndNeverTheDialog) {
  const struct {
    const char* name;
    std::function<QWidget*(CConverterDlg&)> open;  // opens something; returns what gets the Escape
  } cases[] = {
      {"an amount field", [](CConverterDlg& d) -> QWidget* { return AmountField(d, 1); }},
      {"a closed list", [](CConverterDlg& d) -> QWidget* { return CurrencyListBox(d, 2); }},
      {"the dialog", [](CConverterDlg& d) -> QWidget* { return d.widget(); }},
      {"an open list", [](CConverterDlg& d) -> QWidget* { return OpenList(d, 2); }},
      {"the open menu",
       [](CConverterDlg& d) -> QWidget* {
         PressKey(d, Qt::Key_F10);
         return QApplication::activePopupWidget();
       }},
  };
  for (const auto& c : cases) {
    ScriptedMessageBoxes shown;
    RunDialog([&](CConverterDlg& dialog) {
      QWidget* target = c.open(dialog);
      ASSERT_NE(target, nullptr) << c.name;
      // The dialog and the popup menu are windows and take the key as they are; a child widget is
      // given the focus first, as if the user had gone there.
      if (!target->isWindow()) target->setFocus();
      QTest::keyClick(target, Qt::Key_Escape);
      // The wait keeps events running until the popup is gone, and returns at once in the rows
      // that opened none.
      EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; })) << c.name;
      EXPECT_FALSE(ListIsOpen(dialog, 2)) << c.name;
      EXPECT_TRUE(Running(dialog)) << c.name;
      // The picks a start makes with no settings stored: EUR, USD and GBP. One euro is 2 dollars
      // or 0.5 pounds, so an Escape that moved a pick or touched an amount would show here or on
      // the next line.
      EXPECT_EQ(Selections(dialog), (std::array<int, 3>{0, 3, 1})) << c.name;
      EXPECT_EQ(Amounts(dialog), (std::array<QString, 3>{"1", "2", "0.5"})) << c.name;
      EXPECT_TRUE(shown.shown().empty()) << c.name;
    });
  }
}

}  // namespace
