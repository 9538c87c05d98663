// SPDX-License-Identifier: GPL-3.0-or-later
// How a modal run ends, and what the dialog sees while its window goes.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <functional>

#include "TestDialogs.h"

namespace {

using namespace test_dialogs;

// Runs dialogs to their end in different ways and checks the result of DoModal, the log and what
// the members read. The tests lean on RunModal, which ends a dialog still visible after the body
// with -2, so another result shows that something else ended the run. One test calls DoModal
// directly, since without a template there is no loop for a body.
TEST(ModalRun, eachWayOfEndingGivesItsResult) {
  const struct {
    const char* name;
    // The two templates differ in WS_EX_CAPTIONOKBTN, which decides whether closing the window
    // gives IDOK or IDCANCEL.
    int templateId;
    std::function<void(RecordingDialog&)> end;
    int result;
  } cases[] = {
      {"close button with an OK caption", kTestDialog, [](RecordingDialog& d) { d.widget()->close(); }, IDOK},
      {"close button without", kPlainDialog, [](RecordingDialog& d) { d.widget()->close(); }, IDCANCEL},
      {"command 1", kTestDialog, [](RecordingDialog& d) { d.SendMessage(CommandMessage(IDOK)); }, IDOK},
      {"command 2", kTestDialog, [](RecordingDialog& d) { d.SendMessage(CommandMessage(IDCANCEL)); }, IDCANCEL},
      {"EndDialog", kTestDialog, [](RecordingDialog& d) { d.EndDialog(42); }, 42},
  };
  for (const auto& c : cases) {
    RecordingDialog dialog(c.templateId);
    bool endedTheRun = false;
    EXPECT_EQ(RunModal(dialog,
                       [&] {
                         c.end(dialog);
                         // Read inside the body, before RunModal's own fallback could act, so true
                         // means that the window went during the call to end.
                         endedTheRun = !dialog.widget()->isVisible();
                       }),
              c.result)
        << c.name;
    EXPECT_TRUE(endedTheRun) << c.name;
    EXPECT_EQ(dialog.log.back(), "destroy") << c.name;
  }
}

// A desktop main window stays open on Escape, in a field or on the window.
TEST(ModalRun, escapeEndsNothing) {
  RecordingDialog dialog;
  // The expected -2 is RunModal's fallback: neither key press ended the run.
  EXPECT_EQ(RunModal(dialog,
                     [&] {
                       QTest::keyClick(dialog.widget()->findChild<QLineEdit*>(QString::number(kEdit)), Qt::Key_Escape);
                       QTest::keyClick(dialog.widget(), Qt::Key_Escape);
                       EXPECT_TRUE(dialog.widget()->isVisible());
                     }),
            -2);
}

TEST(ModalRun, endingDuringInitialisationSkipsTheLoopButNotTheDestroy) {
  RecordingDialog dialog;
  // Setting the text raises EN_UPDATE at once, which gives the first log entry. The window is not
  // shown before the end, so no "size" follows.
  dialog.onInit = [](RecordingDialog& d) {
    d.m_edit.SetWindowText(u"7");
    d.EndDialog(IDCANCEL);
  };
  bool loopRan = false;
  EXPECT_EQ(RunModal(dialog, [&] { loopRan = true; }), IDCANCEL);
  EXPECT_FALSE(loopRan);
  EXPECT_EQ(dialog.log, (std::vector<std::string>{"EN_UPDATE 10", "destroy"}));
}

TEST(ModalRun, theDestroyHandlerStillReadsTheControls) {
  RecordingDialog dialog;
  std::u16string amountSeen;
  // A start value that differs from CB_ERR, so a handler that did not run cannot look like an
  // empty selection.
  int selectionSeen = -99;
  // The values are copied out here because the same calls give empty text and CB_ERR once the run
  // is over.
  dialog.onDestroy = [&](RecordingDialog& d) {
    amountSeen = d.m_edit.GetWindowText();
    selectionSeen = d.m_unsorted.GetCurSel();
  };
  RunModal(dialog, [&] {
    QTest::keyClicks(dialog.widget()->findChild<QLineEdit*>("10"), "12.5");
    dialog.m_unsorted.SetCurSel(1);
    dialog.widget()->close();
  });
  EXPECT_EQ(amountSeen, u"12.5");
  EXPECT_EQ(selectionSeen, 1);
  // Afterwards the window and the controls are gone and the members say so.
  EXPECT_EQ(dialog.widget(), nullptr);
  EXPECT_FALSE(dialog.m_edit.IsBound());
  EXPECT_EQ(dialog.m_edit.GetWindowText(), u"");
  EXPECT_EQ(dialog.m_unsorted.GetCurSel(), CB_ERR);
  EXPECT_EQ(dialog.GetDlgItem(kEdit), nullptr);
}

TEST(ModalRun, aMissingTemplateEndsAtOnce) {
  RecordingDialog dialog(999);
  EXPECT_EQ(dialog.DoModal(), -1);
  // Without a window there is nothing to destroy, so not even "destroy" is logged.
  EXPECT_TRUE(dialog.log.empty());
}

TEST(ModalRun, aDialogRunsAgainAfterItEnded) {
  RecordingDialog dialog;
  EXPECT_EQ(RunModal(dialog, [&] { dialog.EndDialog(5); }), 5);
  EXPECT_EQ(RunModal(dialog,
                     [&] {
                       // The second run builds its controls anew, so the field again holds the
                       // text from the template.
                       EXPECT_EQ(dialog.m_otherEdit.GetWindowText(), u"start");
                       dialog.EndDialog(6);
                     }),
            6);
}

}  // namespace
