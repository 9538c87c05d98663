// SPDX-License-Identifier: GPL-3.0-or-later
// The default dialog colours: dialogs, labels, group boxes and message boxes
// in the application's colours; edit fields, lists and keys in the desktop's,
// and so every other window, as the desktop's palette changes.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPalette>
#include <QVBoxLayout>

#include "TestDialogs.h"
#include "platform/qt/CWinApp.h"
#include "platform/qt/ControlWidgets.h"

namespace {

using namespace test_dialogs;

// An open list of the list's own, as an application makes one: a line of
// text above the items.
class LabelledPopup : public platform::ListPopup {
 public:
  explicit LabelledPopup(platform::DropDownList& list)
      : ListPopup(&list), m_label(new QLabel(QStringLiteral("typed"), this)), m_view(new QListView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_view);
  }
  void Open(const QString& /*typed*/) override { show(); }
  QAbstractItemView* OpenItemView() const override { return isVisible() ? m_view : nullptr; }

 private:
  QLabel* m_label;
  QListView* m_view;
};

// Each widget of the dialog, its list's own open list (`openList`), a message
// box and another window against the colours it must show: the dialog
// colours or the desktop's.
void ExpectColours(RecordingDialog& dialog, QWidget* openList, const QPalette& desktop, const QColor& background,
                   const QColor& text) {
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
    const char* name = c.widget->metaObject()->className();
    const QColor window = c.dialogColoured ? background : desktop.color(QPalette::Window);
    const QColor windowText = c.dialogColoured ? text : desktop.color(QPalette::WindowText);
    EXPECT_EQ(palette.color(QPalette::Window), window) << name;
    EXPECT_EQ(palette.color(QPalette::WindowText), windowText) << name;
    EXPECT_EQ(palette.color(QPalette::Base), desktop.color(QPalette::Base)) << name;
    EXPECT_EQ(palette.color(QPalette::Text), desktop.color(QPalette::Text)) << name;
  }
  QMessageBox box(QMessageBox::Information, "Tarvelo", "text");
  box.ensurePolished();
  EXPECT_EQ(box.palette().color(QPalette::Window), background);
  EXPECT_EQ(box.palette().color(QPalette::WindowText), text);
  // Any other window is the desktop's.
  QDialog other;
  other.ensurePolished();
  EXPECT_EQ(other.palette().color(QPalette::Window), desktop.color(QPalette::Window));
  EXPECT_EQ(other.palette().color(QPalette::WindowText), desktop.color(QPalette::WindowText));
}

QPalette DesktopPalette(const QColor& window, const QColor& text) {
  QPalette palette(QApplication::palette());
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, window.lighter(110));
  palette.setColor(QPalette::Text, text);
  return palette;
}

TEST(Colours, dialogsTakeTheApplicationsColoursAndFieldsAndOtherWindowsKeepTheDesktops) {
  const QPalette started = QApplication::palette();
  CWinApp app;
  app.SetDialogColors(RGB(0, 0, 0), RGB(255, 255, 255));
  // Set before the dialog exists, so it is drawn so from its first appearance.
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    ASSERT_TRUE(dialog.CreateMenuBar(kMenuBar));
    // A list's own open list is the desktop's, its line of text too.
    auto* searching = qobject_cast<platform::DropDownList*>(dialog.m_sorted.widget());
    ASSERT_NE(searching, nullptr);
    searching->SetPopup([](platform::DropDownList& list) { return new LabelledPopup(list); });
    searching->showPopup();
    ASSERT_NE(searching->OpenItemView(), nullptr);
    QWidget* openList = searching->OpenItemView()->window();
    ExpectColours(dialog, openList, started, Qt::black, Qt::white);
    // The desktop's palette set anew from outside, light then dark: the
    // dialog keeps its colours over it, the rest follows it.
    const QPalette desktops[] = {DesktopPalette(QColor(0xf4, 0xf4, 0xf0), QColor(0x20, 0x20, 0x20)),
                                 DesktopPalette(QColor(0x2a, 0x2e, 0x32), QColor(0xee, 0xee, 0xee))};
    for (const QPalette& desktop : desktops) {
      QApplication::setPalette(desktop);
      SCOPED_TRACE(desktop.color(QPalette::Window).name().toStdString());
      ExpectColours(dialog, openList, QApplication::palette(), Qt::black, Qt::white);
    }
    searching->hidePopup();
    searching->SetPopup({});
  });
  QApplication::setPalette(started);
  // Asked again, the colours replace the last ones.
  app.SetDialogColors(RGB(10, 20, 30), RGB(200, 210, 220));
  EXPECT_EQ(QApplication::palette("QMessageBox").color(QPalette::Window), QColor(10, 20, 30));
  EXPECT_EQ(QApplication::palette("QLineEdit").color(QPalette::Window), started.color(QPalette::Window));
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), started.color(QPalette::Window));
  app.SetDialogColors(RGB(0, 0, 0), RGB(255, 255, 255));
}

}  // namespace
