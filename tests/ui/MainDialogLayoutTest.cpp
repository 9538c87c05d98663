// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog 102 on real widgets with the layout applied the way the program
// applies it: capture once, then one SetWindowPos per placement.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/qt/CDialog.h"
#include "platform/qt/ScreenFrame.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/support/FixedScreenMetrics.h"
#include "ui/layout/DialogLayout.h"
#include "ui/resources/TarveloResources.h"

namespace {

using testing_support::FixedScreenMetrics;

class LaidOutDialog : public CDialog {
 public:
  LaidOutDialog() : CDialog(ui::TarveloResources(), IDD_TARVELO_DIALOG) {}

  const MessageMap* GetMessageMap() const override {
    static const MessageMap map{CDialog::GetMessageMap(), {{WM_SIZE, 0, 0, Handler(&LaidOutDialog::OnResize)}}};
    return &map;
  }

  bool OnDialogInit() override {
    CDialog::OnDialogInit();
    CreateMenuBar(IDR_MENUBAR);
    GetMenuBar()->InsertButton(1, SoftKeyButton{I_IMAGENONE, IDCANCEL, TBSTATE_ENABLED, TBSTYLE_AUTOSIZE, 0, u"Exit"});
    for (std::size_t i = 0; i < ui::kTemplateRectCount; ++i) GetDlgItem(ui::kCapturedControls[i])->GetWindowRect(&rects_[i]);
    Layout();
    return false;
  }

  QRect Place(int id) { return GetDlgItem(id)->widget()->geometry(); }
  int layouts = 0;

 private:
  void Layout() {
    ++layouts;
    height_ = GetSystemMetrics(SM_CYSCREEN);
    width_ = GetSystemMetrics(SM_CXSCREEN);
    RECT client;
    GetClientRect(&client);
    const int titleBar = platform::TaskBarHeight(width_, height_, [this] { return GetDeviceCaps(LOGPIXELSX); });
    for (const ui::ControlPlacement& p : ui::LayoutPlacements(rects_, client.right, titleBar)) {
      GetDlgItem(p.controlId)->SetWindowPos(p.insertAfter, p.x, p.y, p.cx, p.cy, p.flags);
    }
  }
  void OnResize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    if (ui::ScreenRotated(width_, height_, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN))) Layout();
  }

  ui::TemplateRects rects_{};
  int width_ = 0;
  int height_ = 0;
};

int RunModal(CDialog& dialog, const std::function<void()>& body) {
  QTimer start;
  start.setSingleShot(true);
  QObject::connect(&start, &QTimer::timeout, [&] {
    body();
    dialog.EndDialog(IDCANCEL);
  });
  start.start(0);
  return dialog.DoModal();
}

TEST(MainDialogLayout, theWorkedExampleOnTheRealDialog) {
  FixedScreenMetrics screen(240, 320, 96);
  LaidOutDialog dialog;
  RunModal(dialog, [&] {
    const struct {
      int width, height, listWidth, fieldWidth, x2, x3;
    } turns[] = {{240, 320, 222, 68, 86, 163}, {320, 240, 302, 94, 112, 215}, {240, 320, 222, 68, 86, 163}};
    const QRect code1 = dialog.Place(IDC_CODE1);
    const QRect lastUpdate = dialog.Place(IDC_LAST_UPDATE);
    const int fieldTop = dialog.Place(IDC_AMOUNT1).top();
    for (const auto& t : turns) {
      screen.Rotate(dialog, t.width, t.height);
      EXPECT_EQ(dialog.Place(IDC_CURRENCY3).width(), t.listWidth) << t.width;
      EXPECT_EQ(dialog.Place(IDC_AMOUNT1).width(), t.fieldWidth) << t.width;
      EXPECT_EQ(dialog.Place(IDC_AMOUNT2).left(), t.x2) << t.width;
      EXPECT_EQ(dialog.Place(IDC_AMOUNT3).left(), t.x3) << t.width;
      EXPECT_EQ(dialog.Place(IDC_CODE2).left(), t.x2) << t.width;
      EXPECT_EQ(dialog.Place(IDC_CODE3).left(), t.x3) << t.width;
      EXPECT_EQ(dialog.Place(IDC_CONVERSION_GROUP).width(), t.width - 6) << t.width;
      // The captured rectangles come back to the very client positions.
      EXPECT_EQ(dialog.Place(IDC_AMOUNT2).top(), fieldTop) << t.width;
      EXPECT_EQ(dialog.Place(IDC_CODE1), code1) << t.width;
      EXPECT_EQ(dialog.Place(IDC_LAST_UPDATE), lastUpdate) << t.width;
    }
    EXPECT_EQ(dialog.layouts, 3);  // the first, and one per turn that changed both sides
  });
}

TEST(MainDialogLayout, denseAndSquareScreensKeepTheFieldsWhereTheyWere) {
  const struct {
    int width, height, logPixelsX;
  } screens[] = {{480, 640, 192}, {480, 640, 96}, {320, 320, 128}, {240, 240, 96}};
  for (const auto& s : screens) {
    FixedScreenMetrics screen(s.width, s.height, s.logPixelsX);
    LaidOutDialog dialog;
    RunModal(dialog, [&] {
      EXPECT_EQ(dialog.Place(IDC_AMOUNT2).top(), dialog.Place(IDC_AMOUNT1).top()) << s.width << " at " << s.logPixelsX;
      EXPECT_EQ(dialog.Place(IDC_AMOUNT3).top(), dialog.Place(IDC_AMOUNT1).top()) << s.width << " at " << s.logPixelsX;
      EXPECT_EQ(dialog.Place(IDC_CODE2).top(), dialog.Place(IDC_CODE1).top()) << s.width << " at " << s.logPixelsX;
      EXPECT_EQ(dialog.Place(IDC_CURRENCY1).width(), s.width - 2 * dialog.Place(IDC_CURRENCY1).left());
    });
  }
}

TEST(MainDialogLayout, aResizeOfOneSideDoesNotLayOutAgain) {
  FixedScreenMetrics screen(240, 320, 96);
  LaidOutDialog dialog;
  RunModal(dialog, [&] {
    const struct {
      int width, height;
    } resizes[] = {{300, 320}, {240, 400}, {240, 294}};  // each differs from 240 x 320 in one side
    for (const auto& r : resizes) {
      screen.Rotate(dialog, r.width, r.height);
      EXPECT_EQ(dialog.layouts, 1) << r.width << "x" << r.height;
      EXPECT_EQ(dialog.Place(IDC_CURRENCY1).width(), 222) << r.width << "x" << r.height;
    }
  });
}

TEST(MainDialogLayout, afterALayoutTheGroupBoxesLieUnderEverything) {
  FixedScreenMetrics screen(240, 320, 96);
  LaidOutDialog dialog;
  RunModal(dialog, [&] {
    EXPECT_EQ(dialog.ChildOrderFromTop(),
              (std::vector<int>{IDC_CODE2, IDC_CODE3, IDC_AMOUNT1, IDC_AMOUNT2, IDC_AMOUNT3, IDC_CURRENCY1, IDC_CURRENCY2,
                                IDC_CURRENCY3, IDC_CODE1, IDC_STATIC, IDC_LAST_UPDATE, IDC_CONVERSION_GROUP,
                                IDC_CURRENCIES_GROUP}));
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
