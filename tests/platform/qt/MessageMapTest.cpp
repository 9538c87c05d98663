// SPDX-License-Identifier: GPL-3.0-or-later
// Routing through message maps: the table, its base chain, the application's
// map, and the messages that Qt's events become.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <string>
#include <vector>

#include "TestDialogs.h"
#include "platform/qt/CWinApp.h"
#include "platform/qt/support/FixedScreenMetrics.h"

namespace {

using Log = std::vector<std::string>;

// Sends messages through class tables and tells which handler ran by the text it added to a log.
// The search starts at the map of the most derived class and follows each map's link to its
// parent, taking the first entry that fits the message, its code and its id. Base and Derived try
// this without a window, and CommandApp tries the step from a dialog to the application. The
// remaining tests begin with Qt events or a changed screen size and check what reaches the dialog.
class Base : public CMessageTarget {
 public:
  const MessageMap* GetMessageMap() const override {
    // Built on the first call and shared by all objects of the class. The first argument names the
    // parent class's map, and this link is what forms the chain.
    static const MessageMap map{CMessageTarget::GetMessageMap(),
                                {
                                    {WM_COMMAND, BN_CLICKED, 7, Handler(&Base::OnBaseSeven)},
                                    {WM_COMMAND, BN_CLICKED, 8, Handler(&Base::OnBaseEight)},
                                    {WM_DESTROY, 0, 0, Handler(&Base::OnBaseDestroy)},
                                }};
    return &map;
  }
  Log log;

 private:
  void OnBaseSeven() { log.push_back("base 7"); }
  void OnBaseEight() { log.push_back("base 8"); }
  void OnBaseDestroy() { log.push_back("base destroy"); }
};

// Overlaps Base only in part. A click on 8 is taken here, a click on 7 still reaches Base because
// the entry for 7 here has the code EN_UPDATE, and WM_DESTROY has no entry here at all. Id 8 is
// listed twice with the same code to show that table order decides: OnEight runs and OnEightAgain
// does not.
class Derived : public Base {
 public:
  const MessageMap* GetMessageMap() const override {
    static const MessageMap map{Base::GetMessageMap(),
                                {
                                    {WM_COMMAND, EN_UPDATE, 7, Handler(&Derived::OnUpdateSeven)},
                                    {WM_COMMAND, BN_CLICKED, 8, Handler(&Derived::OnEight)},
                                    {WM_COMMAND, BN_CLICKED, 8, Handler(&Derived::OnEightAgain)},
                                    {WM_SIZE, 0, 0, Handler(&Derived::OnSize)},
                                    {WM_SETTINGCHANGE, 0, 0, Handler(&Derived::OnSetting)},
                                }};
    return &map;
  }

 private:
  void OnUpdateSeven() { log.push_back("update 7"); }
  void OnEight() { log.push_back("derived 8"); }
  void OnEightAgain() { log.push_back("second entry"); }
  void OnSize(UINT type, int cx, int cy) {
    log.push_back("size " + std::to_string(type) + " " + std::to_string(cx) + "x" + std::to_string(cy));
  }
  void OnSetting(UINT flags, const char16_t* section) {
    // The section may be null, so only its presence is logged, not its text.
    log.push_back("setting " + std::to_string(flags) + (section != nullptr ? " with section" : ""));
  }
};

TEST(MessageMap, theFirstMatchingEntryOfTheChainRunsMostDerivedFirst) {
  const struct {
    WindowMessage message;
    bool handled;
    const char* logged;
  } cases[] = {
      {CommandMessage(7, EN_UPDATE), true, "update 7"},
      {CommandMessage(7), true, "base 7"},     // the code tells the entries apart
      {CommandMessage(8), true, "derived 8"},  // the derived entry hides the base's
      {CommandMessage(9), false, nullptr},
      {CommandMessage(7, CBN_SELCHANGE), false, nullptr},
      {SizeMessage(SIZE_RESTORED, 240, 268), true, "size 0 240x268"},
      {SettingChangeMessage(3, u"intl"), true, "setting 3 with section"},
      {DestroyMessage(), true, "base destroy"},
  };
  for (const auto& c : cases) {
    // A new target for each case keeps earlier entries out of the log. An unhandled message must
    // return false and also leave the log empty, which a null text in the table stands for.
    Derived target;
    EXPECT_EQ(target.Dispatch(c.message), c.handled) << c.message.message << "/" << c.message.id;
    EXPECT_EQ(target.log, c.logged != nullptr ? Log{c.logged} : Log{}) << c.message.message << "/" << c.message.id;
  }
}

// Has an entry for 77, which the dialog lacks, and one for kUpdateCommand, which the dialog has
// too, so one test can show both the fallback and its limit.
class CommandApp : public CWinApp {
 public:
  const MessageMap* GetMessageMap() const override {
    static const MessageMap map{CWinApp::GetMessageMap(),
                                {{WM_COMMAND, BN_CLICKED, 77, Handler(&CommandApp::OnSeventySeven)},
                                 {WM_COMMAND, BN_CLICKED, test_dialogs::kUpdateCommand,
                                  Handler(&CommandApp::OnUpdate)}}};
    return &map;
  }
  Log log;

 private:
  void OnSeventySeven() { log.push_back("app 77"); }
  void OnUpdate() { log.push_back("app update"); }
};

TEST(MessageMap, commandsTheDialogDoesNotTakeGoToTheApplication) {
  // Nothing here hands the application to the dialog; it only has to exist before the commands are
  // sent.
  CommandApp app;
  test_dialogs::RecordingDialog dialog;
  test_dialogs::RunModal(dialog, [&] {
    EXPECT_TRUE(dialog.SendMessage(CommandMessage(77)));
    EXPECT_EQ(app.log, Log{"app 77"});
    // The dialog's own entry wins.
    EXPECT_TRUE(dialog.SendMessage(CommandMessage(test_dialogs::kUpdateCommand)));
    EXPECT_EQ(app.log, Log{"app 77"});
    EXPECT_EQ(dialog.log.back(), "command 1002");
    EXPECT_FALSE(dialog.SendMessage(CommandMessage(78)));
  });
}

TEST(MessageMap, desktopChangesArriveAsSettingChanges) {
  // A locale change carries the section "intl". Theme and font changes carry no section, which the
  // dialog logs as a bare "setting".
  const struct {
    QEvent::Type event;
    const char* logged;
  } cases[] = {
      {QEvent::LocaleChange, "setting intl"},
      {QEvent::ThemeChange, "setting"},
      {QEvent::ApplicationFontChange, "setting"},
  };
  for (const auto& c : cases) {
    test_dialogs::RecordingDialog dialog;
    test_dialogs::RunModal(dialog, [&] {
      dialog.log.clear();
      QEvent event(c.event);
      // sendEvent delivers before it returns and does not take ownership, so the event can live on
      // the stack and the log can be compared at once.
      QCoreApplication::sendEvent(dialog.widget(), &event);
      EXPECT_EQ(dialog.log, Log{c.logged}) << c.event;
    });
  }
}

TEST(MessageMap, aResizeArrivesAsWmSizeWithTheClientSize) {
  // Stands before the dialog so that the window's first size already follows these 240 by 320
  // pixels and not the real screen.
  testing_support::FixedScreenMetrics screen(240, 320, 96);
  test_dialogs::RecordingDialog dialog;
  test_dialogs::RunModal(dialog, [&] {
    // Showing the window sized it once.
    EXPECT_EQ(std::count(dialog.log.begin(), dialog.log.end(), "size"), 1);
    EXPECT_EQ(dialog.lastWidth, 240);
    EXPECT_EQ(dialog.lastHeight, 320);
    dialog.log.clear();
    screen.Rotate(dialog, 320, 240);
    EXPECT_EQ(dialog.log, Log{"size"});
    EXPECT_EQ(dialog.lastWidth, 320);
    EXPECT_EQ(dialog.lastHeight, 240);
    // With a menu bar the client area is the part above it.
    ASSERT_TRUE(dialog.CreateMenuBar(test_dialogs::kMenuBar));
    screen.Rotate(dialog, 240, 320);
    EXPECT_EQ(dialog.lastWidth, 240);
    // The bar takes its height from the 320 pixels, but how much is left open here; only the width
    // is exact.
    EXPECT_LT(dialog.lastHeight, 320);
    RECT client;
    dialog.GetClientRect(&client);
    // GetClientRect has to agree with the size that the last WM_SIZE reported.
    EXPECT_EQ(client, (RECT{0, 0, 240, dialog.lastHeight}));
  });
}

}  // namespace
