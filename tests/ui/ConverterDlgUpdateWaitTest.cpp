// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog while "Update" waits for its connection or its download: drawn,
// deaf to the user's input, with a progress window whose Cancel ends the
// wait at once.
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "ConverterDlgFixture.h"
#include "doubles/RecordingShellLauncher.h"
#include "doubles/ScriptedConnectionManager.h"
#include "support/LoopbackHttpServer.h"
#include "support/ProxyEnvironment.h"

namespace {

using namespace testing_support;
using Texts = std::array<QString, 3>;

// Compared whole with the text that the message box double recorded, so the wording must match to
// the last full stop.
const std::u16string kConsent = u"Allow connection to the internet?";
const std::u16string kDownloadFailed = u"Failed to download update.";

// The search goes by object name and gives null while there is no such window. It is made anew on
// each call, so no pointer is kept from one moment of the update to the next.
QProgressDialog* ProgressWindow(CConverterDlg& dialog) {
  return dialog.widget()->findChild<QProgressDialog*>(QStringLiteral("updateProgress"));
}

// A missing window and a hidden one both count as not showing, so the checks hold whichever way
// the dialog puts its window away.
bool ProgressShowing(CConverterDlg& dialog) {
  const QProgressDialog* progress = ProgressWindow(dialog);
  return progress != nullptr && progress->isVisible();
}

// Counts the paint events of one widget.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  // Returning false passes the event on to the widget. True would swallow the paint, and the
  // window would stay undrawn while being counted.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

// What the progress window and the wait cursor looked like at one moment
// during the update.
struct Seen {
  bool progressShowing = false;
  QString label;
  bool waitCursor = false;
};

// Copies everything by value, so the result can still be read after the progress window is gone.
// The label stays empty when there is no window. The override cursor belongs to the whole
// application, not to this dialog.
Seen Look(CConverterDlg& dialog) {
  Seen seen;
  seen.progressShowing = ProgressShowing(dialog);
  if (const QProgressDialog* progress = ProgressWindow(dialog)) seen.label = progress->labelText();
  seen.waitCursor = QApplication::overrideCursor() != nullptr;
  return seen;
}

// How the user cancels the progress window.
using CancelPress = std::function<void(QProgressDialog&)>;

// Takes the first push button found, with no name to go by, so it relies on Cancel being the
// window's only one.
QPushButton* CancelButton(QProgressDialog& progress) { return progress.findChild<QPushButton*>(); }

void ClickCancel(QProgressDialog& progress) {
  ASSERT_NE(CancelButton(progress), nullptr);
  QTest::mouseClick(CancelButton(progress), Qt::LeftButton);
}

// Picks "Update", cancels the progress window 900 ms later by `press`, and
// checks that the update ended at once and took its progress window along.
// What showed just before the press.
Seen CancelTheUpdate(CConverterDlg& running, const CancelPress& press = ClickCancel) {
  Seen seen;
  QElapsedTimer sinceCancel;
  // Set before the menu choice, because that call comes back only when the update has ended. The
  // lambda runs from the event loop that turns during the wait.
  QTimer::singleShot(900, [&] {
    seen = Look(running);
    QProgressDialog* progress = ProgressWindow(running);
    ASSERT_NE(progress, nullptr);
    // The look comes first, since the press may take the window down. The clock starts before the
    // press, so the time measured covers the handling of the press and all that follows until the
    // menu choice returns.
    sinceCancel.start();
    press(*progress);
  });
  ChooseMenuItem(running, "Update");
  EXPECT_TRUE(sinceCancel.isValid()) << "the update ended before it could be cancelled";
  // The timer is valid only once the lambda has reached the press; without a start, the elapsed
  // time would mean nothing.
  if (sinceCancel.isValid()) {
    EXPECT_LT(sinceCancel.elapsed(), 200);
  }
  EXPECT_TRUE(seen.progressShowing);
  EXPECT_FALSE(ProgressShowing(running));
  return seen;
}

// The window takes the user's input again.
void ExpectInputTaken(CConverterDlg& running) {
  // The amounts stood at 1, 0.5 and 2, so typing 2 into the first field doubles the other two to 1
  // and 4. An input still blocked would leave the old figures.
  TypeOver(running, 1, "2");
  EXPECT_EQ(Amounts(running), (Texts{"2", "1", "4"}));
}

// Message boxes that also note whether the progress window was still up.
class BoxesAfterProgress final : public ScriptedMessageBoxes {
 public:
  int Show(const std::u16string& title, const std::u16string& text, UINT style, const std::u16string& detail) override {
    // Looks before handing over to the base class, so the count tells what was on screen when the
    // box was asked for. With no dialog set, boxes are only recorded.
    if (dialog != nullptr && ProgressShowing(*dialog)) ++shownOverProgress;
    return ScriptedMessageBoxes::Show(title, text, style, detail);
  }
  CConverterDlg* dialog = nullptr;
  int shownOverProgress = 0;
};

class ConverterDlgUpdateWaitTest : public ConverterDlgTest {
 protected:
  void SetUp() override {
    ConverterDlgTest::SetUp();
    Ship("default.xml", SmallList());
    StoreSettings({u"0", u"1", u"3", u"1"});
  }

  ProxyEnvironment proxies;
  LoopbackHttpServer server;
  // Must stay declared below the server: members are built in order, and this one asks the server
  // for its address.
  ScopedEnvironment host{"TARVELO_UPDATE_HOST", server.Authority()};
  doubles::RecordingShellLauncher shell;
};

TEST_F(ConverterDlgUpdateWaitTest, aSilentServerLeavesTheWindowDrawnAndDeafUntilTheStallLimit) {
  ScriptedReply silent;
  silent.ending = ScriptedReply::Ending::NeverAnswer;
  server.Enqueue(silent);
  RateUpdateServices services;
  // Long enough for both timers below, at 200 and 900 ms, to fire inside the wait, and short
  // enough to end the test soon.
  services.limits.stallTimeout = std::chrono::milliseconds(1500);
  CConverterDlg dialog(services);
  BoxesAfterProgress shown;
  shown.dialog = &dialog;
  RunDialog(dialog, [&](CConverterDlg& running) {
    PaintCounter counter(running.widget());
    int paintsBefore = 0;
    // Starts below zero so that the check for paints fails if the 900 ms timer never ran.
    int paintsDuring = -1;
    Seen early, later;
    // While the update waits: an uncovered window asks to be drawn again, and
    // the user types into amount field 1.
    QTimer::singleShot(200, [&] {
      early = Look(running);
      // The count is taken before the redraw is asked for. update() only schedules a paint, so its
      // effect is read by the later timer and not here.
      paintsBefore = counter.paints;
      running.widget()->update();
      QTest::keyClicks(AmountField(running, 1), "97");
      // The window's keys for a second update and for Exit.
      PressKey(running, Qt::Key_F5, Qt::NoModifier, AmountField(running, 1));
      PressKey(running, Qt::Key_Q, Qt::ControlModifier, AmountField(running, 1));
    });
    QTimer::singleShot(900, [&] {
      later = Look(running);
      paintsDuring = counter.paints - paintsBefore;
    });

    ChooseMenuItem(running, "Update");

    EXPECT_GT(paintsDuring, 0) << "the window was drawn while the update waited";
    EXPECT_FALSE(early.progressShowing) << "not within the first half second";
    EXPECT_TRUE(later.progressShowing);
    EXPECT_TRUE(later.label.startsWith(QStringLiteral("Downloading…"))) << later.label.toStdString();
    EXPECT_TRUE(later.waitCursor) << "the download runs under the wait cursor";
    EXPECT_EQ(Amounts(running), (Texts{"1", "0.5", "2"})) << "the keys went nowhere";
    // The one request is that of the first update; F5 would have added another.
    EXPECT_EQ(server.Requests().size(), 1u) << "no second update";
    EXPECT_TRUE(running.widget()->isVisible()) << "no Exit";
    // Stops the lambda here if the count is wrong, as the next line reads the first box.
    ASSERT_EQ(shown.shown().size(), 1u);
    EXPECT_EQ(shown.shown()[0].text, kDownloadFailed);
    EXPECT_EQ(shown.shownOverProgress, 0);
    EXPECT_FALSE(ProgressShowing(running));
    ExpectInputTaken(running);
  });
  EXPECT_FALSE(std::filesystem::exists(program.File("currency.xml")));
}

TEST_F(ConverterDlgUpdateWaitTest, cancelInTheProgressWindowEndsTheConnectionWaitAtOnce) {
  doubles::ScriptedConnectionManager manager;
  manager.AnswerMap(S_OK);
  manager.AnswerProxy(S_OK, PROXY_CONFIG{});
  manager.QueueProbe({S_OK, {doubles::Status(CONNMGR_STATUS_WAITINGCONNECTION)}}, true);
  manager.QueueConnection({S_OK, {}}, true);  // the connection never comes
  ScriptedMessageBoxes shown;
  // The yes goes to the consent question, after which the update moves on to wait for the
  // connection.
  shown.Answer(IDYES);
  RunDialog([&](CConverterDlg& running) {
    const Seen seen = CancelTheUpdate(running);

    EXPECT_EQ(seen.label, QStringLiteral("Connecting…"));
    EXPECT_FALSE(seen.waitCursor) << "the connection wait runs without the wait cursor";
    ASSERT_EQ(shown.shown().size(), 1u) << "nothing said after the question";
    EXPECT_EQ(shown.shown()[0].text, kConsent);
    EXPECT_EQ(manager.OpenConnections(), 0u) << "the worker was stopped";
    ExpectInputTaken(running);
  });
  // The cancel came while still connecting, so no request had reached the server.
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_FALSE(std::filesystem::exists(program.File("currency.xml")));
}

// A whole list, a byte every 50 ms: it would take minutes.
ScriptedReply DrippingList() {
  const std::string list = "<list>" + std::string(4096, ' ') + "</list>";
  ScriptedReply dripping = ScriptedReply::Ok(list);
  // The list has 6 + 4096 + 7 = 4109 bytes, and the cuts at 1 to 4108 make each byte a piece of
  // its own. The 4108 pauses of 50 ms add up to about 205 seconds, so only a cancel can end the
  // update within the 200 ms allowed.
  for (std::size_t at = 1; at < list.size(); ++at) dripping.cutBodyAt.push_back(at);
  dripping.pauseBetweenPieces = std::chrono::milliseconds(50);
  return dripping;
}

TEST_F(ConverterDlgUpdateWaitTest, cancelInTheProgressWindowEndsTheDownloadAtOnce) {
  server.Enqueue(DrippingList());
  ScriptedMessageBoxes shown;
  RunDialog([&](CConverterDlg& running) {
    const Seen seen = CancelTheUpdate(running);

    // The count is captured to be checked as a number, since its exact value depends on timing: at
    // 50 ms a byte, about 18 can have come by the look at 900 ms.
    const QRegularExpressionMatch bytes =
        QRegularExpression(QStringLiteral("^Downloading…\n(\\d+) bytes received$")).match(seen.label);
    ASSERT_TRUE(bytes.hasMatch()) << seen.label.toStdString();
    EXPECT_GT(bytes.captured(1).toInt(), 0) << "the bytes so far are shown";
    EXPECT_TRUE(seen.waitCursor);
    EXPECT_TRUE(shown.shown().empty()) << "a cancelled download is no failure";
    // The cursor seen before the press was set, so this shows that the cancel path also takes it
    // back.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ExpectInputTaken(running);
  });
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(program.File("currency.xml")));
}

// Escape in the progress window cancels as its Cancel does, wherever the
// keyboard is in it.
TEST_F(ConverterDlgUpdateWaitTest, escapeInTheProgressWindowCancelsAsItsCancelDoes) {
  const struct {
    const char* name;
    CancelPress press;
  } ways[] = {
      {"the window", [](QProgressDialog& progress) { QTest::keyClick(&progress, Qt::Key_Escape); }},
      {"its Cancel button",
       [](QProgressDialog& progress) {
         ASSERT_NE(CancelButton(progress), nullptr);
         QTest::keyClick(CancelButton(progress), Qt::Key_Escape);
       }},
  };
  // Each way gets its own reply, message boxes and dialog, so nothing carries over from the first
  // cancel to the second.
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    server.Enqueue(DrippingList());
    ScriptedMessageBoxes shown;
    RunDialog([&](CConverterDlg& running) {
      CancelTheUpdate(running, way.press);
      EXPECT_TRUE(shown.shown().empty()) << "a cancelled download is no failure";
      EXPECT_TRUE(running.widget()->isVisible()) << "the Escape ends the download, not the program";
      ExpectInputTaken(running);
    });
    EXPECT_FALSE(std::filesystem::exists(program.File("currency.xml")));
  }
}

}  // namespace
