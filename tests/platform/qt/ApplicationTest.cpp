// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: its name, message boxes, the wait cursor and the
// program's start.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/qt/ApplicationEntry.h"
#include "platform/qt/CWinApp.h"
#include "platform/qt/FrameworkPorts.h"
#include "platform/qt/QtMessageBoxes.h"
#include "platform/qt/support/ScriptedMessageBoxes.h"

namespace {

using testing_support::ScriptedMessageBoxes;

// The inner block ends the first object's life before the second begins, so that the null between
// them shows the destructor clearing what Current() returns.
TEST(Application, isNamedAfterTheProgramUnlessGivenAName) {
  {
    CWinApp app;
    EXPECT_EQ(app.AppName(), u"Tarvelo");
    EXPECT_EQ(CWinApp::Current(), &app);
  }
  EXPECT_EQ(CWinApp::Current(), nullptr);
  CWinApp named(u"Other");
  EXPECT_EQ(named.AppName(), u"Other");
}

TEST(Application, messageBoxesAreTitledWithItsNameAndGiveTheAnswer) {
  const struct {
    UINT style;
    // Empty for the boxes with a single button: nothing is queued for them, and IDOK is still
    // expected back.
    std::optional<int> scripted;
    int answer;
  } cases[] = {
      {MB_ICONINFORMATION, std::nullopt, IDOK},
      {MB_OK, std::nullopt, IDOK},
      {MB_YESNO | MB_ICONQUESTION, IDYES, IDYES},
      {MB_YESNO | MB_ICONQUESTION, IDNO, IDNO},
  };
  CWinApp app;
  for (const auto& c : cases) {
    // A fresh recorder for each case, so that the count of one below means this case's box alone.
    ScriptedMessageBoxes boxes;
    if (c.scripted) boxes.Answer(*c.scripted);
    EXPECT_EQ(app.MessageBox(u"Download updates now?", c.style), c.answer) << c.style;
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, u"Tarvelo");
    EXPECT_EQ(boxes.shown()[0].text, u"Download updates now?");
    EXPECT_EQ(boxes.shown()[0].style, c.style);
  }
}

// No CWinApp is constructed here, so the title cannot come from a current application object.
TEST(Application, aMessageBoxWithoutTheApplicationObjectKeepsTheTitleAndTheDetail) {
  ScriptedMessageBoxes boxes;
  ShowAppMessageBox(u"Failed to download update.", MB_OK, u"https://host/xml.aspx: Couldn't connect to server");
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].title, u"Tarvelo");
  EXPECT_EQ(boxes.shown()[0].detail, u"https://host/xml.aspx: Couldn't connect to server");
}

// The real boxes, answered by clicking as a user would.
TEST(Application, qtMessageBoxesShowTheStyleAndReturnTheClickedAnswer) {
  const struct {
    UINT style;
    QMessageBox::StandardButton click;  // NoButton: press Escape
    QMessageBox::Icon icon;
    // Counts the details button too: an MB_OK box has 1 button, and 2 once it is given a detail.
    int buttons;
    int answer;
    const char16_t* detail = u"";
  } cases[] = {
      {MB_YESNO | MB_ICONQUESTION, QMessageBox::Yes, QMessageBox::Question, 2, IDYES},
      {MB_YESNO | MB_ICONQUESTION, QMessageBox::No, QMessageBox::Question, 2, IDNO},
      {MB_YESNO | MB_ICONQUESTION, QMessageBox::NoButton, QMessageBox::Question, 2, IDNO},
      {MB_ICONINFORMATION, QMessageBox::Ok, QMessageBox::Information, 1, IDOK},
      {MB_OK, QMessageBox::Ok, QMessageBox::NoIcon, 1, IDOK},
      // A failure's reasons behind a details button, as plain text.
      {MB_OK, QMessageBox::Ok, QMessageBox::NoIcon, 2, IDOK, u"a: status 500\nb: <b>refused</b>"},
      {MB_OK, QMessageBox::NoButton, QMessageBox::NoIcon, 2, IDOK, u"a: status 500"},
  };
  for (const auto& c : cases) {
    QMessageBox* seen = nullptr;
    QString title;
    QString text;
    QString detail;
    // Show blocks until the box is answered, so the answer has to come from inside its event loop.
    // The timer is started before the call and fires there.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      seen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (seen == nullptr) return;  // not up yet: look again
      // Stopped before the click, so that no later timeout looks for a box again or answers twice.
      // The texts are copied while the box is up, and the checks after Show need not touch the
      // widget.
      answer.stop();
      title = seen->windowTitle();
      text = seen->text();
      detail = seen->detailedText();
      EXPECT_EQ(seen->icon(), c.icon);
      EXPECT_EQ(seen->buttons().size(), c.buttons);
      // Escape has to count as an answer as well: IDNO where the choice is yes or no, IDOK where
      // OK is the only answer, even with a details button beside it.
      if (c.click == QMessageBox::NoButton) {
        QTest::keyClick(seen, Qt::Key_Escape);
      } else {
        seen->button(c.click)->click();
      }
    });
    answer.start(0);
    EXPECT_EQ(platform::QtMessageBoxes().Show(u"Tarvelo", u"Version 0.7.4\nDeveloped by <b>us</b>", c.style, c.detail),
              c.answer)
        << c.style;
    EXPECT_EQ(detail, QString::fromUtf16(c.detail));
    EXPECT_EQ(title, "Tarvelo");
    EXPECT_EQ(text, "Version 0.7.4\nDeveloped by <b>us</b>");  // plain text, shown as given
  }
}

// Begin and End pair up like brackets: after two Begins the first End leaves the wait cursor in
// place and the second removes it. The check at the start rules out a cursor left over from
// elsewhere, which would blur the rest.
TEST(Application, theWaitCursorNests) {
  CWinApp app;
  ASSERT_EQ(QApplication::overrideCursor(), nullptr);
  app.BeginWaitCursor();
  app.BeginWaitCursor();
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  app.EndWaitCursor();
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  app.EndWaitCursor();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  app.EndWaitCursor();  // one End too many does nothing
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Sets or clears environment variables for one test.
class ScopedEnvironment {
 public:
  // A null value clears the variable. The old value is saved before the change, with nullopt for a
  // variable that was not set, so that unset and empty stay apart when it is put back.
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  // Undone in reverse, so that a name set twice gets its first value back: going from A to B to C
  // saves A, then B, and the way back sets B, then A.
  ~ScopedEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        ::unsetenv(it->first.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Counts the calls of the start hook and plays either outcome: without an exit code it declines
// the loop, with one it lets the loop run and end with that code.
class CountingApp : public CWinApp {
 public:
  explicit CountingApp(std::optional<int> loopExitCode) : loopExitCode_(loopExitCode) {}
  bool StartApplication() override {
    ++starts;
    if (!loopExitCode_) return false;
    const int code = *loopExitCode_;
    // Posted rather than called directly, because QCoreApplication::exit has no effect before the
    // event loop runs. The code is captured by value, so the callback does not depend on this
    // object.
    QTimer::singleShot(0, [code] { QCoreApplication::exit(code); });
    return true;
  }
  int starts = 0;

 private:
  std::optional<int> loopExitCode_;
};

// Each of the three variables could give Qt a display or platform, so all are cleared. The message
// starts with the last part of argv[0], "tarvelo" from "/usr/local/bin/tarvelo", and the start
// hook must not have been reached.
TEST(Application, withoutADisplayTheProgramSaysSoInOneLineAndFails) {
  ScopedEnvironment env;
  env.Set("QT_QPA_PLATFORM", nullptr);
  env.Set("DISPLAY", nullptr);
  env.Set("WAYLAND_DISPLAY", nullptr);
  CountingApp app(std::nullopt);
  int argc = 1;
  char name[] = "/usr/local/bin/tarvelo";
  char* argv[] = {name, nullptr};
  testing::internal::CaptureStderr();
  const int code = platform::RunApplication(argc, argv, app);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "tarvelo: cannot open a display (set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen)\n");
  EXPECT_EQ(code, 1);
  EXPECT_EQ(app.starts, 0);
}

// With no loop code the hook returns false and the program ends with 0. With 3 the hook returns
// true, the posted exit ends the loop, and 3 comes back as the program's own exit code.
TEST(Application, theStartHookRunsOnceAndDecidesAboutTheLoop) {
  const struct {
    std::optional<int> loopExitCode;  // none: the hook returns false
    int exitCode;
  } cases[] = {{std::nullopt, 0}, {3, 3}};
  // Declared outside the loop, so that both runs use the offscreen platform and the old value
  // returns only after the last.
  ScopedEnvironment env;
  env.Set("QT_QPA_PLATFORM", "offscreen");
  for (const auto& c : cases) {
    CountingApp app(c.loopExitCode);
    int argc = 1;
    char name[] = "tarvelo";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(platform::RunApplication(argc, argv, app), c.exitCode);
    EXPECT_EQ(app.starts, 1);
    EXPECT_EQ(QCoreApplication::applicationName(), "Tarvelo");
  }
}

}  // namespace
