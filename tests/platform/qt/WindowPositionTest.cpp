// SPDX-License-Identifier: GPL-3.0-or-later
// Screen metrics, window rectangles in screen coordinates, and SetWindowPos
// on real widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "TestDialogs.h"
#include "platform/qt/FrameworkPorts.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/support/ChildOrder.h"
#include "platform/qt/support/FixedScreenMetrics.h"

namespace {

using namespace test_dialogs;
using testing_support::FixedScreenMetrics;
using Order = std::vector<int>;

// No FixedScreenMetrics here, so the expected sizes are computed from the density the machine
// reports: at 120 the window is 300 by 400. Once a dialog is open, the screen metrics follow its
// widget.
TEST(WindowPosition, withoutADoubleTheDialogsWindowIsTheScreen) {
  const int density = platform::CurrentScreenMetrics().LogPixelsX();
  // Before any dialog: the portrait screen a new dialog window opens with.
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 240 * density / 96);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 320 * density / 96);
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    EXPECT_EQ(dialog.widget()->size(), QSize(240 * density / 96, 320 * density / 96));
    dialog.widget()->resize(300, 200);
    // The resize changes the reported screen size but not the density, which is checked two lines
    // on.
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 300);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 200);
    EXPECT_EQ(dialog.GetDeviceCaps(LOGPIXELSX), density);
  });
  // An index that is not supported gives 0.
  EXPECT_EQ(GetSystemMetrics(42), 0);
}

// GetWindowRect adds the title bar's height to the control's place in the dialog. That height is
// 26 at density 96 and grows with it: 52 at 192, and 26 * 128 / 96 rounded to 35 at 128. The last
// row is the exception, where 320 by 240 at 128 keeps 26.
TEST(WindowPosition, windowRectanglesSitBelowTheDevicesTitleBar) {
  const struct {
    int width, height, logPixelsX, titleBar;
  } cases[] = {
      {240, 320, 96, 26},  {480, 640, 192, 52}, {480, 640, 96, 26}, {640, 480, 192, 52},
      {320, 320, 128, 35}, {320, 320, 96, 26},  {240, 240, 96, 26}, {320, 240, 128, 26},
  };
  for (const auto& c : cases) {
    FixedScreenMetrics screen(c.width, c.height, c.logPixelsX);
    RecordingDialog dialog;
    RunModal(dialog, [&] {
      const QRect edit = dialog.GetDlgItem(kOtherEdit)->widget()->geometry();
      RECT rect;
      dialog.GetDlgItem(kOtherEdit)->GetWindowRect(&rect);
      // Right and bottom are exclusive in a RECT, so they are built from left plus width and top
      // plus height; QRect's own right() and bottom() are one less.
      EXPECT_EQ(rect, (RECT{edit.left(), edit.top() + c.titleBar, edit.left() + edit.width(),
                            edit.top() + edit.height() + c.titleBar}))
          << c.width << "x" << c.height << " at " << c.logPixelsX;
      EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), c.width);
      EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), c.height);
      RECT client;
      dialog.GetClientRect(&client);
      // The client rectangle starts at 0,0 and leaves the title bar out, unlike the window
      // rectangle above.
      EXPECT_EQ(client, (RECT{0, 0, c.width, c.height}));
    });
  }
}

TEST(WindowPosition, setWindowPosMovesAndSizesAsItsFlagsSay) {
  const struct {
    UINT flags;
    QRect expected;  // from 9,30 90x20 to 50,60 70x25
  } cases[] = {
      {0, QRect(50, 60, 70, 25)},
      {SWP_NOMOVE, QRect(9, 30, 70, 25)},
      {SWP_NOSIZE, QRect(50, 60, 90, 20)},
      {SWP_NOMOVE | SWP_NOSIZE, QRect(9, 30, 90, 20)},
  };
  FixedScreenMetrics screen;
  for (const auto& c : cases) {
    RecordingDialog dialog;
    RunModal(dialog, [&] {
      QWidget* edit = dialog.m_edit.widget();
      // Gives every row the same starting rectangle, whatever height the font gave the edit.
      edit->setGeometry(9, 30, 90, 20);
      EXPECT_TRUE(dialog.m_edit.SetWindowPos(InsertAfter::Top, 50, 60, 70, 25, c.flags));
      EXPECT_EQ(edit->geometry(), c.expected) << c.flags;
      // The rectangle a layout captures maps back to where the control is.
      RECT rect;
      dialog.m_edit.GetWindowRect(&rect);
      // Taking off the title bar's 26 turns the screen coordinate back into the dialog's: a
      // control moved to 60 is reported at 86.
      EXPECT_EQ(rect.top - 26, c.expected.top());
    });
  }
}

// The group goes to the top, and the first edit goes below everything, the placeholder included.
// The label is asked to go to the top as well, but SWP_NOZORDER keeps it where it is.
TEST(WindowPosition, raisingAndLoweringChangesTheSiblingAndFocusOrder) {
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    // Template order, first control on top.
    EXPECT_EQ(testing_support::ChildOrderFromTop(dialog),
              (Order{kEdit, kOtherEdit, kSortedList, kUnsortedList, kLabel, kGroup, IDC_STATIC}));
    // The four zeros are ignored, because SWP_NOMOVE and SWP_NOSIZE keep the geometry; only the
    // order changes.
    dialog.m_group.SetWindowPos(InsertAfter::Top, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    dialog.m_edit.SetWindowPos(InsertAfter::Bottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    dialog.m_label.SetWindowPos(InsertAfter::Top, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(testing_support::ChildOrderFromTop(dialog),
              (Order{kGroup, kOtherEdit, kSortedList, kUnsortedList, kLabel, IDC_STATIC, kEdit}));

    // The focus goes through the controls that take it in that order.
    QWidget* window = dialog.widget();
    window->activateWindow();
    // Keyboard focus exists only in an active window, so without this wait focusWidget could be
    // null when the key is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    dialog.m_unsorted.widget()->setFocus();
    // From the unsorted list, Tab passes over the label and the placeholder to the edit now at the
    // bottom. The next Tab wraps round, passes over the group box and reaches the other edit.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.m_edit.widget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.m_otherEdit.widget());
  });
}

// The icon has a 16 and a 32 pixel image on disk. ICON_BIG takes the 32 one alone, and ICON_SMALL
// then adds the 16 one without dropping it.
TEST(WindowPosition, theDialogShowsTheBigAndTheSmallIcon) {
  // The folder is deleted when this object goes, so it is declared first and outlives the dialog
  // that is given the images.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  IconResource icon{7, {}, ""};
  for (const int size : {16, 32}) {
    QImage image(size, size, QImage::Format_RGB888);
    image.fill(Qt::darkCyan);
    const QString path = QDir(folder.path()).filePath(QString("icon-%1.png").arg(size));
    ASSERT_TRUE(image.save(path));
    icon.images.push_back({size, path.toStdString()});
  }
  RecordingDialog dialog;
  RunModal(dialog, [&] {
    dialog.SetIcon(&icon, ICON_BIG);
    EXPECT_EQ(dialog.widget()->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    dialog.SetIcon(&icon, ICON_SMALL);
    const QList<QSize> sizes = dialog.widget()->windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    dialog.SetIcon(nullptr, ICON_BIG);  // a missing icon changes nothing
    EXPECT_EQ(dialog.widget()->windowIcon().availableSizes().size(), 2);
  });
  // SetIcon took the icon by pointer only; number 7 is still unknown to LoadIcon.
  EXPECT_EQ(dialog.LoadIcon(7), nullptr);
}

}  // namespace
