// SPDX-License-Identifier: GPL-3.0-or-later
// The default dialog colours: dialogs, labels, group boxes and message boxes
// in the application's colours; edit fields, lists and keys in the desktop's.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>

#include "TestDialogs.h"
#include "platform/qt/CWinApp.h"
#include "platform/qt/ControlWidgets.h"

namespace {

using namespace test_dialogs;

TEST(Colours, dialogsTakeTheApplicationsColoursAndFieldsKeepTheDesktops) {
  const QPalette desktop = QApplication::palette();
  CWinApp app;
  app.SetDialogColors(RGB(0, 0, 0), RGB(255, 255, 255));
  // Set before the dialog exists, so it is drawn so from its first appearance.
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    ASSERT_TRUE(dialog.CreateMenuBar(kMenuBar));
    // An open list that searches is the desktop's, its summary line too.
    ContainingSearch search;
    auto* searching = qobject_cast<platform::DropDownList*>(dialog.m_sorted.widget());
    ASSERT_NE(searching, nullptr);
    searching->SetSearch(&search);
    searching->showPopup();
    ASSERT_NE(searching->OpenItemView(), nullptr);
    QWidget* openList = searching->OpenItemView()->window();
    const struct {
      QWidget* widget;
      bool dialogColoured;
    } cases[] = {
        {dialog.widget(), true},
        {dialog.m_label.widget(), true},
        {dialog.m_group.widget(), true},
        {dialog.m_edit.widget(), false},
        {dialog.m_sorted.widget(), false},
        {dialog.widget()->findChild<QWidget*>(QString::number(kMenuKey)), false},
        {openList, false},
        {openList->findChild<QLabel*>(), false},
    };
    for (const auto& c : cases) {
      ASSERT_NE(c.widget, nullptr);
      c.widget->ensurePolished();  // class palettes apply from the polish on
      const QPalette palette = c.widget->palette();
      const QColor window = c.dialogColoured ? QColor(Qt::black) : desktop.color(QPalette::Window);
      const QColor text = c.dialogColoured ? QColor(Qt::white) : desktop.color(QPalette::WindowText);
      EXPECT_EQ(palette.color(QPalette::Window), window) << c.widget->metaObject()->className();
      EXPECT_EQ(palette.color(QPalette::WindowText), text) << c.widget->metaObject()->className();
      EXPECT_EQ(palette.color(QPalette::Base), desktop.color(QPalette::Base));
      EXPECT_EQ(palette.color(QPalette::Text), desktop.color(QPalette::Text));
    }
    searching->hidePopup();
    searching->SetSearch(nullptr);
    QMessageBox box(QMessageBox::Information, "Tarvelo", "text");
    EXPECT_EQ(box.palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(box.palette().color(QPalette::WindowText), QColor(Qt::white));
  });
  // Asked again, the colours start from the desktop's, not from the last ones.
  app.SetDialogColors(RGB(10, 20, 30), RGB(200, 210, 220));
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(10, 20, 30));
  EXPECT_EQ(QApplication::palette("QLineEdit").color(QPalette::Window), desktop.color(QPalette::Window));
  QApplication::setPalette(desktop);
}

}  // namespace
