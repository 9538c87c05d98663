// SPDX-License-Identifier: GPL-3.0-or-later
// The main dialog fitted to the screen: the first layout, rotations, resizes
// that are not rotations, and the siblings' order that the layout leaves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "ConverterDlgFixture.h"
#include "platform/qt/support/ChildOrder.h"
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

// The thirds on a screen wide enough for them, one field a row on the
// device's narrow one, where a third cannot show a long amount; turning back
// and forth comes back to the very same places.
TEST_F(MainDialogLayout, turnsBetweenThirdsAndOneFieldARowAndBack) {
  screen.Set(640, 480, 96);
  RunDialog([&](CConverterDlg& dialog) {
    const struct {
      int width, height;
      bool thirds;
    } turns[] = {{640, 480, true}, {240, 320, false}, {480, 640, true}, {640, 480, true}};
    const QRect code1 = Place(dialog, IDC_CODE1);
    const QRect field1 = Place(dialog, IDC_AMOUNT1);
    const int labelAbove = field1.top() - code1.top();
    const int margin = Place(dialog, IDC_CURRENCY1).left();
    const int gap = Place(dialog, IDC_AMOUNT2).left() - field1.right() - 1;
    const QRect firstList = Place(dialog, IDC_CURRENCY1);
    bool first = true;
    for (const auto& t : turns) {
      if (!first) {
        Disturb(dialog);
        screen.Rotate(dialog, t.width, t.height);
      }
      first = false;
      const int listWidth = t.width - 2 * margin;
      for (const int list : {IDC_CURRENCY1, IDC_CURRENCY2, IDC_CURRENCY3}) {
        EXPECT_EQ(Place(dialog, list).width(), listWidth) << t.width << " list " << list;
        EXPECT_EQ(Place(dialog, list).height(), firstList.height()) << t.width;
      }
      EXPECT_EQ(Place(dialog, IDC_CODE1), code1) << t.width;
      EXPECT_EQ(Place(dialog, IDC_AMOUNT1).topLeft(), field1.topLeft()) << t.width;
      const int third = (listWidth - 2 * gap) / 3;
      for (int k = 0; k < 3; ++k) {
        const QRect field = Place(dialog, std::array{IDC_AMOUNT1, IDC_AMOUNT2, IDC_AMOUNT3}[k]);
        const QRect code = Place(dialog, std::array{IDC_CODE1, IDC_CODE2, IDC_CODE3}[k]);
        if (t.thirds) {
          EXPECT_EQ(field, QRect(field1.left() + k * (third + gap), field1.top(), third, field1.height())) << t.width;
        } else {
          EXPECT_EQ(field.left(), field1.left()) << t.width << " field " << k + 1;
          EXPECT_EQ(field.width(), listWidth) << t.width << " field " << k + 1;
          if (k > 0) {
            EXPECT_GT(code.top(), Place(dialog, std::array{IDC_AMOUNT1, IDC_AMOUNT2}[k - 1]).bottom()) << t.width;
          }
        }
        // Each label just above its field, and the lists below them all.
        EXPECT_EQ(code.left(), field.left()) << t.width << " label " << k + 1;
        EXPECT_EQ(field.top() - code.top(), labelAbove) << t.width << " label " << k + 1;
        EXPECT_LT(field.bottom(), Place(dialog, IDC_CURRENCY1).top()) << t.width;
      }
      EXPECT_EQ(Place(dialog, IDC_CURRENCY1).top() == firstList.top(), t.thirds) << t.width;
      EXPECT_EQ(Place(dialog, IDC_CONVERSION_GROUP).width(), t.width - 6) << t.width;
      EXPECT_EQ(Place(dialog, IDC_CURRENCIES_GROUP).width(), t.width - 6) << t.width;
      // The last-update line below the lists, as wide as they are.
      EXPECT_EQ(Place(dialog, IDC_LAST_UPDATE).width(), listWidth) << t.width;
      EXPECT_GT(Place(dialog, IDC_LAST_UPDATE).top(), Place(dialog, IDC_CURRENCY3).bottom()) << t.width;
    }
  });
}

// The title bar's height turns captured screen positions back into client
// positions; whatever the screen, field 1 stays under label 1 and the others
// under theirs, in its row or one a row below.
TEST_F(MainDialogLayout, denseAndSquareScreensKeepTheFieldsWhereTheyWere) {
  const struct {
    int width, height, logPixelsX;
  } screens[] = {{480, 640, 192}, {480, 640, 96}, {320, 320, 128}, {240, 240, 96}, {640, 480, 96}};
  for (const auto& s : screens) {
    screen.Set(s.width, s.height, s.logPixelsX);
    RunDialog([&](CConverterDlg& dialog) {
      const int labelAbove = Place(dialog, IDC_AMOUNT1).top() - Place(dialog, IDC_CODE1).top();
      EXPECT_GT(labelAbove, 0) << s.width << " at " << s.logPixelsX;
      const bool oneRow = Place(dialog, IDC_AMOUNT2).top() == Place(dialog, IDC_AMOUNT1).top();
      EXPECT_EQ(Place(dialog, IDC_AMOUNT3).top() == Place(dialog, IDC_AMOUNT1).top(), oneRow)
          << s.width << " at " << s.logPixelsX;
      EXPECT_EQ(Place(dialog, IDC_AMOUNT2).top() - Place(dialog, IDC_CODE2).top(), labelAbove)
          << s.width << " at " << s.logPixelsX;
      EXPECT_EQ(Place(dialog, IDC_AMOUNT3).top() - Place(dialog, IDC_CODE3).top(), labelAbove)
          << s.width << " at " << s.logPixelsX;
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
    const QSize opened = window->size();
    const QRect field1 = Place(dialog, IDC_AMOUNT1);
    const int margin = Place(dialog, IDC_CURRENCY1).left();
    const int gap = Place(dialog, IDC_AMOUNT2).left() - field1.right() - 1;
    // Opened as narrow as the thirds allow; narrower, one field a row.
    for (const int width : {opened.width() + 150, opened.width() - 20, opened.width()}) {
      window->resize(width, opened.height());
      const bool thirds = width >= opened.width();
      const int fieldWidth = thirds ? (width - 2 * margin - 2 * gap) / 3 : width - 2 * margin;
      EXPECT_EQ(Place(dialog, IDC_CURRENCY3).width(), width - 2 * margin) << width;
      EXPECT_EQ(Place(dialog, IDC_AMOUNT1).width(), fieldWidth) << width;
      EXPECT_EQ(Place(dialog, IDC_AMOUNT3).left(), field1.left() + (thirds ? 2 * (fieldWidth + gap) : 0)) << width;
      EXPECT_EQ(Place(dialog, IDC_AMOUNT3).top() == field1.top(), thirds) << width;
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
      // One field a row needs more height than the thirds; the window grows
      // for it and keeps that height when the thirds come back.
      const QSize least = window->minimumSize().expandedTo(QSize(s.width, s.height));
      EXPECT_EQ(window->width(), least.width()) << s.width << "x" << s.height;
      EXPECT_GE(window->height(), least.height()) << s.width << "x" << s.height;
      EXPECT_EQ(window->minimumSize().width(), minimum.width()) << s.width << "x" << s.height;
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
  screen.Set(640, 480, 96);
  CConverterDlg unopened;
  unopened.LayoutControls();  // no window yet: nothing to do, nothing to break
  EarlyLayoutDialog dialog;
  RunDialog(dialog, [&](CConverterDlg&) {
    EXPECT_EQ(dialog.after, dialog.before);
    EXPECT_EQ(Place(dialog, IDC_AMOUNT3).left(), 429);  // 9 + 2 * (201 + 9)
  });
}

TEST_F(MainDialogLayout, afterALayoutTheGroupBoxesLieUnderEverything) {
  RunDialog([&](CConverterDlg& dialog) {
    screen.Rotate(dialog, 320, 240);
    EXPECT_EQ(testing_support::ChildOrderFromTop(dialog),
              (std::vector<int>{IDC_CODE2, IDC_CODE3, IDC_AMOUNT1, IDC_AMOUNT2, IDC_AMOUNT3, IDC_CURRENCY1,
                                IDC_CURRENCY2, IDC_CURRENCY3, IDC_CODE1, IDC_STATIC, IDC_LAST_UPDATE,
                                IDC_CONVERSION_GROUP, IDC_CURRENCIES_GROUP}));
    // The focus still goes fields 1, 2, 3, lists 1, 2, 3, then the soft keys.
    QWidget* window = dialog.widget();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    dialog.GetDlgItem(IDC_AMOUNT1)->widget()->setFocus();
    std::vector<QString> visited;
    for (int i = 0; i < 7; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited.push_back(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(visited, (std::vector<QString>{"1006", "1013", "1003", "1004", "1012", "32771", "2"}));
  });
}

}  // namespace
