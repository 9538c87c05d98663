// SPDX-License-Identifier: GPL-3.0-or-later
// The main dialog fitted to the screen: the first layout, rotations, resizes
// that are not rotations, and the siblings' order that the layout leaves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "ConverterDlgFixture.h"
#include "ui/resources/ResourceIds.h"

namespace {

using namespace testing_support;

// The rectangle is relative to the control's parent, not to the screen, and is read afresh on each
// call, so it shows what the latest layout did.
QRect Place(CConverterDlg& dialog, int id) { return dialog.GetDlgItem(id)->widget()->geometry(); }

// Squeezes list 3 out of shape, so that a layout shows by putting it right.
void Disturb(CConverterDlg& dialog) { dialog.GetDlgItem(IDC_CURRENCY3)->widget()->resize(40, 20); }

class MainDialogLayout : public ConverterDlgTest {
 protected:
  // The base prepares the fixture first; the list is then in place before a test opens its dialog.
  void SetUp() override {
    ConverterDlgTest::SetUp();
    ShipDefaultList();
  }
};

TEST_F(MainDialogLayout, theWorkedExampleFrom240To320AndBack) {
  RunDialog([&](CConverterDlg& dialog) {
    // The numbers follow from a width of 18 less than the window's for the lists, shared by three
    // fields with gaps of 9. At 240 that is 222, and (222 - 18) / 3 = 68; at 320 it is 302, and
    // 284 / 3 is cut to 94. The second field then starts at 9 + 94 + 9 = 112 and the third at 215.
    // The last row repeats the first, so that turning back must restore it exactly.
    const struct {
      int width, height, listWidth, fieldWidth, x2, x3;
    } turns[] = {{240, 320, 222, 68, 86, 163}, {320, 240, 302, 94, 112, 215}, {240, 320, 222, 68, 86, 163}};
    const QRect code1 = Place(dialog, IDC_CODE1);
    const QRect lastUpdate = Place(dialog, IDC_LAST_UPDATE);
    const int fieldTop = Place(dialog, IDC_AMOUNT1).top();
    const int codeTop = Place(dialog, IDC_CODE1).top();
    bool first = true;
    for (const auto& t : turns) {
      // The first row checks the layout the dialog opened with, so nothing is rotated or disturbed
      // before it.
      if (!first) {
        Disturb(dialog);
        screen.Rotate(dialog, t.width, t.height);
      }
      first = false;
      for (const int list : {IDC_CURRENCY1, IDC_CURRENCY2, IDC_CURRENCY3}) {
        EXPECT_EQ(Place(dialog, list).width(), t.listWidth) << t.width << " list " << list;
        // Disturb left list 3 only 20 high, so the equal heights show that the layout sets the
        // height as well as the width.
        EXPECT_EQ(Place(dialog, list).height(), Place(dialog, IDC_CURRENCY1).height()) << t.width;
      }
      EXPECT_EQ(Place(dialog, IDC_AMOUNT1).width(), t.fieldWidth) << t.width;
      EXPECT_EQ(Place(dialog, IDC_AMOUNT3).width(), t.fieldWidth) << t.width;
      EXPECT_EQ(Place(dialog, IDC_AMOUNT2).left(), t.x2) << t.width;
      EXPECT_EQ(Place(dialog, IDC_AMOUNT3).left(), t.x3) << t.width;
      EXPECT_EQ(Place(dialog, IDC_CODE2).left(), t.x2) << t.width;
      EXPECT_EQ(Place(dialog, IDC_CODE3).left(), t.x3) << t.width;
      EXPECT_EQ(Place(dialog, IDC_CONVERSION_GROUP).width(), t.width - 6) << t.width;
      EXPECT_EQ(Place(dialog, IDC_CURRENCIES_GROUP).width(), t.width - 6) << t.width;
      // The captured rectangles come back to the very client positions.
      EXPECT_EQ(Place(dialog, IDC_AMOUNT2).top(), fieldTop) << t.width;
      EXPECT_EQ(Place(dialog, IDC_CODE3).top(), codeTop) << t.width;
      EXPECT_EQ(Place(dialog, IDC_CODE1), code1) << t.width;
      EXPECT_EQ(Place(dialog, IDC_LAST_UPDATE), lastUpdate) << t.width;
    }
  });
}

// The title bar's height turns captured screen positions back into client
// positions; whatever the screen, the fields end up in one row with label 1.
TEST_F(MainDialogLayout, denseAndSquareScreensKeepTheFieldsWhereTheyWere) {
  // The same 480 x 640 screen comes at two densities, so that the scale changes while the size
  // does not; the other two are square.
  const struct {
    int width, height, logPixelsX;
  } screens[] = {{480, 640, 192}, {480, 640, 96}, {320, 320, 128}, {240, 240, 96}};
  for (const auto& s : screens) {
    screen.Set(s.width, s.height, s.logPixelsX);
    RunDialog([&](CConverterDlg& dialog) {
      EXPECT_EQ(Place(dialog, IDC_AMOUNT2).top(), Place(dialog, IDC_AMOUNT1).top())
          << s.width << " at " << s.logPixelsX;
      EXPECT_EQ(Place(dialog, IDC_AMOUNT3).top(), Place(dialog, IDC_AMOUNT1).top())
          << s.width << " at " << s.logPixelsX;
      EXPECT_EQ(Place(dialog, IDC_CODE2).top(), Place(dialog, IDC_CODE1).top()) << s.width << " at " << s.logPixelsX;
      EXPECT_EQ(Place(dialog, IDC_CODE3).top(), Place(dialog, IDC_CODE1).top()) << s.width << " at " << s.logPixelsX;
      // The list leaves the same margin right and left: starting at 9 on a screen 240 wide, it
      // must be 240 - 2 * 9 = 222 wide.
      EXPECT_EQ(Place(dialog, IDC_CURRENCY1).width(), s.width - 2 * Place(dialog, IDC_CURRENCY1).left());
    });
  }
}

TEST_F(MainDialogLayout, aChangeOfTheWidthLaysOutAgainOneOfTheHeightAloneDoesNot) {
  const struct {
    int startWidth, startHeight, width, height;
    bool laidOut;
  } resizes[] = {
      {240, 320, 300, 320, true},   // only the width
      {240, 320, 320, 240, true},   // turned
      {240, 320, 240, 400, false},  // only the height
      {240, 320, 240, 294, false},  // the input panel
      {240, 240, 240, 240, false},  // a square screen turned
  };
  // Each row opens a dialog of its own, so no layout from an earlier row can affect the result.
  for (const auto& r : resizes) {
    screen.Set(r.startWidth, r.startHeight, 96);
    RunDialog([&](CConverterDlg& dialog) {
      Disturb(dialog);
      screen.Rotate(dialog, r.width, r.height);
      const QSize list3 = Place(dialog, IDC_CURRENCY3).size();
      if (r.laidOut) {
        // 18 is the two side margins together, so a window 300 wide gives a list of 282. Had no
        // layout run, the list would still have the 40 x 20 from Disturb, which is what the other
        // branch expects.
        EXPECT_EQ(list3, QSize(r.width - 18, Place(dialog, IDC_CURRENCY1).height())) << r.width << "x" << r.height;
      } else {
        EXPECT_EQ(list3, QSize(40, 20)) << r.width << "x" << r.height;
      }
    });
  }
}

// Every visible control and soft key lies within the window.
void ExpectAllInside(CConverterDlg& dialog, const QString& when) {
  const QWidget* window = dialog.widget();
  // A child's geometry is in its parent's coordinates, so each level is compared with its own
  // parent's rectangle. The check goes two levels deep: the window's children and theirs.
  for (const QWidget* control : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (control->isHidden()) continue;
    EXPECT_TRUE(window->rect().contains(control->geometry()))
        << control->objectName().toStdString() << " " << when.toStdString();
    for (const QWidget* inner : control->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      // A child that is a window of its own, such as a pop-up, has its position in screen
      // coordinates and cannot be compared with the control's rectangle.
      if (inner->isHidden() || inner->isWindow()) continue;
      EXPECT_TRUE(control->rect().contains(inner->geometry()))
          << inner->objectName().toStdString() << " " << when.toStdString();
    }
  }
}

// On a desktop the window chooses its opening size and the user any other.
class DesktopLayout : public MainDialogLayout {
 protected:
  DesktopScreen desktop;
};

TEST_F(DesktopLayout, aWiderOrNarrowerWindowIsLaidOutForItsWidth) {
  RunDialog([&](CConverterDlg& dialog) {
    QWidget* window = dialog.widget();
    // The margin and gap are measured in the opened window instead of being written down, so the
    // sums below hold at whatever scale the desktop has.
    const QSize opened = window->size();
    const QRect field1 = Place(dialog, IDC_AMOUNT1);
    const int margin = Place(dialog, IDC_CURRENCY1).left();
    // QRect::right() is the last column inside the rectangle, hence the 1: a field at 9 that is 68
    // wide has its right at 76, and the next one at 86 leaves 86 - 76 - 1 = 9.
    const int gap = Place(dialog, IDC_AMOUNT2).left() - field1.right() - 1;
    // Each width differs from the one before it, so each resize calls for a layout, and the last
    // returns to the opening width.
    for (const int width : {opened.width() + 150, opened.width() - 20, opened.width()}) {
      window->resize(width, opened.height());
      const int fieldWidth = (width - 2 * margin - 2 * gap) / 3;
      EXPECT_EQ(Place(dialog, IDC_CURRENCY3).width(), width - 2 * margin) << width;
      EXPECT_EQ(Place(dialog, IDC_AMOUNT1).width(), fieldWidth) << width;
      // The third field lies two steps of field and gap to the right of the first: 9 + 2 * (94 +
      // 9) = 215 for a width of 320.
      EXPECT_EQ(Place(dialog, IDC_AMOUNT3).left(), field1.left() + 2 * (fieldWidth + gap)) << width;
      EXPECT_EQ(Place(dialog, IDC_AMOUNT3).top(), field1.top()) << width;
    }
    Disturb(dialog);
    window->resize(opened.width(), opened.height() + 100);
    EXPECT_EQ(Place(dialog, IDC_CURRENCY3).size(), QSize(40, 20)) << "a change of the height alone";
  });
}

TEST_F(DesktopLayout, theWindowKeepsASizeAtWhichEveryControlLiesInside) {
  RunDialog([&](CConverterDlg& dialog) {
    QWidget* window = dialog.widget();
    const QSize minimum = window->minimumSize();
    EXPECT_GT(minimum.width(), 0);
    EXPECT_LE(minimum.width(), window->width());
    EXPECT_LE(minimum.height(), window->height());
    ExpectAllInside(dialog, "as opened");
    const struct {
      int width, height;
    } sizes[] = {{300, 300}, {1, 1}, {minimum.width(), 2000}, {2000, minimum.height()}};
    for (const auto& s : sizes) {
      window->resize(s.width, s.height);
      // Qt raises a requested size to the minimum, each dimension by itself: 1 x 1 ends at the
      // minimum, and 2000 by the minimum height stays as asked. The last two sizes hold one
      // dimension at its bound while stretching the other.
      EXPECT_EQ(window->size(), minimum.expandedTo(QSize(s.width, s.height))) << s.width << "x" << s.height;
      ExpectAllInside(dialog, QString("at %1x%2").arg(s.width).arg(s.height));
    }
  });
}

// A layout asked for before the dialog's opening rectangles exist does
// nothing; the first real layout is still right.
class EarlyLayoutDialog : public CConverterDlg {
 public:
  // Calls the layout while the dialog is still opening, as soon as the base has bound the
  // controls, and keeps field 3's rectangle from both sides of the call for the test to compare.
  void BindControls() override {
    CConverterDlg::BindControls();
    before = GetDlgItem(IDC_AMOUNT3)->widget()->geometry();
    LayoutControls();
    after = GetDlgItem(IDC_AMOUNT3)->widget()->geometry();
  }
  QRect before, after;
};

TEST_F(MainDialogLayout, aLayoutBeforeTheCaptureDoesNothing) {
  CConverterDlg unopened;
  unopened.LayoutControls();  // no window yet: nothing to do, nothing to break
  EarlyLayoutDialog dialog;
  RunDialog(dialog, [&](CConverterDlg&) {
    EXPECT_EQ(dialog.after, dialog.before);
    // The same position as in the worked example at 240, so the early call did not spoil the
    // layout that followed.
    EXPECT_EQ(Place(dialog, IDC_AMOUNT3).left(), 163);
  });
}

TEST_F(MainDialogLayout, afterALayoutTheGroupBoxesLieUnderEverything) {
  RunDialog([&](CConverterDlg& dialog) {
    screen.Rotate(dialog, 320, 240);
    // The order runs from the top down. The group boxes come last because they enclose the other
    // controls and would cover them if they lay higher.
    EXPECT_EQ(dialog.ChildOrderFromTop(),
              (std::vector<int>{IDC_CODE2, IDC_CODE3, IDC_AMOUNT1, IDC_AMOUNT2, IDC_AMOUNT3, IDC_CURRENCY1,
                                IDC_CURRENCY2, IDC_CURRENCY3, IDC_CODE1, IDC_STATIC, IDC_LAST_UPDATE,
                                IDC_CONVERSION_GROUP, IDC_CURRENCIES_GROUP}));
    // The focus still goes fields 1, 2, 3, lists 1, 2, 3, then the soft keys.
    QWidget* window = dialog.widget();
    window->activateWindow();
    // Key presses go to the focus widget, which is only certain to exist once the window is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    dialog.GetDlgItem(IDC_AMOUNT1)->widget()->setFocus();
    std::vector<QString> visited;
    // Starts on field 1, which is not recorded; seven presses reach fields 2 and 3, the three
    // lists and the two soft keys. The object names are numbers written as text.
    for (int i = 0; i < 7; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited.push_back(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(visited, (std::vector<QString>{"1006", "1013", "1003", "1004", "1012", "32771", "2"}));
  });
}

}  // namespace
