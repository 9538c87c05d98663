// SPDX-License-Identifier: GPL-3.0-or-later
// "Update Automatically": the list fetched by itself once the window has
// opened, from an update host on 127.0.0.1 over the machine's real
// connection (the loopback network is always up), with the clock set to the
// day the test needs. A connection that is down is the one thing scripted.
#include <QAction>
#include <QApplication>
#include <QProgressDialog>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <string>

#include "ConverterDlgFixture.h"
#include "data/AutoUpdateSetting.h"
#include "doubles/ScriptedConnectionManager.h"
#include "support/LoopbackHttpServer.h"
#include "support/ProxyEnvironment.h"
#include "ui/resources/ResourceIds.h"

namespace {

using namespace testing_support;
using Texts = std::array<QString, 3>;
using Selected = std::array<int, 3>;

constexpr int kHour = 60 * 60 * 1000;
constexpr int kDay = 24 * kHour;

std::string Record(const std::string& code, const std::string& name, const std::string& rate) {
  return "<currency>\n<code><![CDATA[" + code + "]]></code>\n<name><![CDATA[" + name + "]]></name>\n<rate>" + rate +
         "</rate>\n</currency>\n";
}

// New rates and, sorting first, a currency the small list lacks: every item
// the user picked moves down one place.
std::string ServedList(const std::string& date) {
  return "<date>" + date + "</date>\n<version>0.7.4</version>\n" + Record("AUD", "Australian Dollar", "1.5") +
         Record("EUR", "Euro", "0.8") + Record("GBP", "Pound", "0.2") + Record("JPY", "Yen", "150") + "</list>\n";
}

class ConverterDlgAutoUpdateTest : public ConverterDlgTest {
 protected:
  void SetUp() override {
    // The small list of 1 May 2026 is ten days old.
    StoreCurrentList(SmallList());
    StoreSettings({u"0", u"1", u"3", u"2"});  // EUR, GBP, USD; 2 EUR
  }

  static bool Checked(CConverterDlg& dialog) { return dialog.AutoUpdate().ChecksMade() > 0; }

  static QAction* MenuItem(CConverterDlg& dialog) {
    return dialog.widget()->findChild<QAction*>(QString::number(IDM_AUTO_UPDATE));
  }

  // The served list, answered only after `delay`.
  void ServeSlowly(std::chrono::milliseconds delay) {
    ScriptedReply slow = ScriptedReply::Ok(ServedList("10 May 2026"));
    slow.delayBeforeReply = delay;
    server.Enqueue(slow);
  }

  static bool ProgressEverMade(CConverterDlg& dialog) {
    return dialog.widget()->findChild<QProgressDialog*>(QStringLiteral("updateProgress")) != nullptr;
  }

  ProxyEnvironment proxies;
  LoopbackHttpServer server;
  ScopedEnvironment host{"TARVELO_UPDATE_HOST", server.Authority()};
  ServicesScope clock{platform::InstalledServices().With(&platform::PlatformServices::today,
                                                         std::chrono::sys_days{std::chrono::year(2026) / 5 / 11})};
};

TEST_F(ConverterDlgAutoUpdateTest, anOldListIsReplacedSilentlyKeepingThePicksAndTheAmount) {
  server.Enqueue(ScriptedReply::Ok(ServedList("10 May 2026")));
  RunDialog([&](CConverterDlg& dialog) {
    EXPECT_EQ(Amounts(dialog), (Texts{"2", "1", "4"}));
    QTRY_COMPARE_WITH_TIMEOUT(ControlText(dialog, IDC_LAST_UPDATE), QString("Last Update: 10 May 2026"), 10000);
    EXPECT_EQ(CodeLabels(dialog), (Texts{"EUR", "GBP", "USD"}));
    EXPECT_EQ(Selections(dialog), (Selected{1, 2, 4}));
    EXPECT_EQ(CurrencyListBox(dialog, 1)->count(), 5);
    EXPECT_EQ(Amounts(dialog), (Texts{"2", "0.5", "2.5"}));
    EXPECT_FALSE(ProgressEverMade(dialog));
    EXPECT_GT(dialog.AutoUpdate().NextCheckInMs(), kDay - kHour) << "the next check is a day on";
  });
  EXPECT_TRUE(boxes.shown().empty()) << "nothing is asked and nothing said";
  EXPECT_EQ(userData.Read("currency.xml"), ServedList("10 May 2026"));
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].target, "/xml.aspx");
}

// A list of a day after tomorrow is shown as it is written, and fetched
// anew as an old one is: left alone, it would never be replaced.
TEST_F(ConverterDlgAutoUpdateTest, aListDatedFarAheadIsFetchedAnew) {
  std::string ahead = SmallList();
  ahead.replace(ahead.find("1 May 2026"), 10, "1 January 2099");
  StoreCurrentList(ahead);
  server.Enqueue(ScriptedReply::Ok(ServedList("10 May 2026")));
  RunDialog([&](CConverterDlg& dialog) {
    EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), "Last Update: 1 January 2099");
    QTRY_COMPARE_WITH_TIMEOUT(ControlText(dialog, IDC_LAST_UPDATE), QString("Last Update: 10 May 2026"), 10000);
  });
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(userData.Read("currency.xml"), ServedList("10 May 2026"));
}

TEST_F(ConverterDlgAutoUpdateTest, aListADayOldIsNotFetched) {
  const ServicesScope nextDay{
      platform::InstalledServices().With(&platform::PlatformServices::today,
                                         std::chrono::sys_days{std::chrono::year(2026) / 5 / 2})};
  RunDialog([&](CConverterDlg& dialog) {
    QTRY_VERIFY_WITH_TIMEOUT(Checked(dialog), 10000);
    EXPECT_GT(dialog.AutoUpdate().NextCheckInMs(), kDay - kHour);
    EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), "Last Update: 1 May 2026");
  });
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ConverterDlgAutoUpdateTest, withoutAConnectionNothingIsBroughtUpAskedOrShown) {
  doubles::ScriptedConnectionManager manager;
  manager.AnswerMap(S_OK);
  manager.AnswerProxy(S_OK, PROXY_CONFIG{});
  manager.QueueProbe({S_OK, {doubles::Status(CONNMGR_STATUS_DISCONNECTED)}}, true);
  ::testing::internal::CaptureStderr();
  RunDialog([&](CConverterDlg& dialog) {
    QTRY_VERIFY_WITH_TIMEOUT(Checked(dialog) && dialog.AutoUpdate().NextCheckInMs() <= kHour, 10000);
    EXPECT_GT(dialog.AutoUpdate().NextCheckInMs(), kHour - 60000) << "tried again in an hour";
    EXPECT_EQ(dialog.AutoUpdate().ChecksMade(), 1);
    EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), "Last Update: 1 May 2026, 10 days ago");
  });
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("tarvelo: the automatic update failed: no connection is up"), std::string::npos) << said;
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_TRUE(server.Requests().empty());
  for (const doubles::ConnectionCall& call : manager.CallsOf(doubles::CallKind::Establish)) {
    EXPECT_TRUE(call.request.bDisabled) << "only probes: no connection is brought up";
  }
}

TEST_F(ConverterDlgAutoUpdateTest, aFailedFetchSaysOneLineOnlyAndIsTriedAgainInAnHour) {
  server.Enqueue(ScriptedReply::Ok("<html>Service Unavailable</html>"));
  ::testing::internal::CaptureStderr();
  RunDialog([&](CConverterDlg& dialog) {
    QTRY_VERIFY_WITH_TIMEOUT(!server.Requests().empty(), 10000);  // the window goes on meanwhile
    QTRY_VERIFY_WITH_TIMEOUT(Checked(dialog) && dialog.AutoUpdate().NextCheckInMs() <= kHour, 10000);
    EXPECT_GT(dialog.AutoUpdate().NextCheckInMs(), kHour - 60000) << "tried again in an hour";
    EXPECT_EQ(dialog.AutoUpdate().ChecksMade(), 1);
    EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), "Last Update: 1 May 2026, 10 days ago");
    EXPECT_EQ(Amounts(dialog), (Texts{"2", "1", "4"}));
  });
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("tarvelo: the automatic update failed: no currency list came; trying again in an hour"),
            std::string::npos)
      << said;
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(userData.Read("currency.xml"), SmallList());
}

// Off, nothing is fetched until the menu item turns it on again; the choice
// is kept in the settings at once.
TEST_F(ConverterDlgAutoUpdateTest, switchedOffNothingIsFetchedUntilTheMenuTurnsItOn) {
  SaveAutoUpdateSetting(false);
  server.Enqueue(ScriptedReply::Ok(ServedList("10 May 2026")));
  RunDialog([&](CConverterDlg& dialog) {
    QAction* item = MenuItem(dialog);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isCheckable());
    QTRY_VERIFY_WITH_TIMEOUT(!item->isChecked(), 10000);
    QTest::qWait(ui::AutomaticUpdate::kFirstCheckAfterMs + 200);
    EXPECT_EQ(dialog.AutoUpdate().ChecksMade(), 0);
    EXPECT_EQ(dialog.AutoUpdate().NextCheckInMs(), -1) << "no check is due at all";
    EXPECT_TRUE(server.Requests().empty());

    ChooseMenuItem(dialog, "Update Automatically");
    EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(Saved(u"AutoUpdate"), u"1");
    QTRY_COMPARE_WITH_TIMEOUT(ControlText(dialog, IDC_LAST_UPDATE), QString("Last Update: 10 May 2026"), 10000);

    ChooseMenuItem(dialog, "Update Automatically");
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(Saved(u"AutoUpdate"), u"0");
    EXPECT_EQ(dialog.AutoUpdate().NextCheckInMs(), -1);
  });
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_TRUE(boxes.shown().empty());
}

// The window takes the user's typing while the list downloads, and the new
// rates convert what was typed, where it was typed.
TEST_F(ConverterDlgAutoUpdateTest, aKeystrokeDuringTheFetchIsTakenAndKept) {
  ServeSlowly(std::chrono::milliseconds(1500));
  RunDialog([&](CConverterDlg& dialog) {
    QTRY_VERIFY_WITH_TIMEOUT(!server.Requests().empty(), 10000);  // the window goes on meanwhile
    TypeOver(dialog, 2, "3");
    EXPECT_EQ(Amounts(dialog), (Texts{"6", "3", "12"})) << "converted at once, at the old rates";
    QTest::keyClick(AmountField(dialog, 2), Qt::Key_Home);
    QTRY_COMPARE_WITH_TIMEOUT(ControlText(dialog, IDC_LAST_UPDATE), QString("Last Update: 10 May 2026"), 10000);
    EXPECT_EQ(Amounts(dialog), (Texts{"12", "3", "15"})) << "the typed field converted at the new rates";
    EXPECT_TRUE(AmountField(dialog, 2)->hasFocus());
    EXPECT_EQ(AmountField(dialog, 2)->cursorPosition(), 0) << "the caret stays where the user put it";
    QTest::keyClicks(AmountField(dialog, 2), "1");
    EXPECT_EQ(Amounts(dialog), (Texts{"52", "13", "65"}));
  });
  EXPECT_TRUE(boxes.shown().empty());
}

// An open list is a pick in progress: the new list waits until it closes.
TEST_F(ConverterDlgAutoUpdateTest, anOpenListIsLeftOpenUntilThePickIsMade) {
  ServeSlowly(std::chrono::milliseconds(500));
  RunDialog([&](CConverterDlg& dialog) {
    QTRY_VERIFY_WITH_TIMEOUT(!server.Requests().empty(), 10000);  // the window goes on meanwhile
    ASSERT_NE(OpenList(dialog, 3), nullptr);
    QTest::qWait(1500);  // the list has come meanwhile
    EXPECT_TRUE(ListIsOpen(dialog, 3));
    EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), "Last Update: 1 May 2026, 10 days ago");
    EXPECT_EQ(CurrencyListBox(dialog, 3)->count(), 4);
    CurrencyListBox(dialog, 3)->hidePopup();
    QTRY_COMPARE_WITH_TIMEOUT(ControlText(dialog, IDC_LAST_UPDATE), QString("Last Update: 10 May 2026"), 10000);
    EXPECT_EQ(CodeLabels(dialog), (Texts{"EUR", "GBP", "USD"}));
  });
}

// "Update" while the background fetch waits for its reply takes it over:
// the command runs as always, and the fetch it ended leaves nothing behind.
TEST_F(ConverterDlgAutoUpdateTest, updateDuringTheFetchTakesItOver) {
  ServeSlowly(std::chrono::milliseconds(4000));
  server.Enqueue(ScriptedReply::Ok(ServedList("11 May 2026")));
  ScriptedMessageBoxes shown;
  RunDialog([&](CConverterDlg& dialog) {
    QTRY_VERIFY_WITH_TIMEOUT(!server.Requests().empty(), 10000);  // the window goes on meanwhile
    ChooseMenuItem(dialog, "Update");
    EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), "Last Update: 11 May 2026");
    QTest::qWait(500);
    EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), "Last Update: 11 May 2026");
    EXPECT_GT(dialog.AutoUpdate().NextCheckInMs(), 0);
  });
  ASSERT_EQ(shown.shown().size(), 1u);
  EXPECT_EQ(shown.shown()[0].text, u"Currency Rates Updated Successfully!");
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(userData.Read("currency.xml"), ServedList("11 May 2026"));
}

}  // namespace

// A list that another program stores (tarvelo --update from the daily
// timer) is shown as a fetched one is, with fetching off; a store of the
// same bytes again changes nothing on screen.
TEST_F(ConverterDlgAutoUpdateTest, aListStoredByAnotherProgramIsShownAtOnce) {
  SaveAutoUpdateSetting(false);
  RunDialog([&](CConverterDlg& dialog) {
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.AutoUpdate().Enabled(), 10000);
    EXPECT_EQ(Amounts(dialog), (Texts{"2", "1", "4"}));
    // As a store does it: a new file renamed over the list.
    const std::string replacement = userData.Write("currency.new", ServedList("10 May 2026"));
    ASSERT_EQ(std::rename(replacement.c_str(), CurrentListFile().c_str()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(ControlText(dialog, IDC_LAST_UPDATE), QString("Last Update: 10 May 2026"), 10000);
    EXPECT_EQ(CodeLabels(dialog), (Texts{"EUR", "GBP", "USD"}));
    EXPECT_EQ(Amounts(dialog), (Texts{"2", "0.5", "2.5"}));

    CurrencyListBox(dialog, 2)->setCurrentIndex(0);  // the user picks anew
    const Selected picked = Selections(dialog);
    const std::string again = userData.Write("currency.new", ServedList("10 May 2026"));
    ASSERT_EQ(std::rename(again.c_str(), CurrentListFile().c_str()), 0);
    QTest::qWait(3 * ui::AutomaticUpdate::kPickUpAfterMs);
    EXPECT_EQ(Selections(dialog), picked);
  });
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_TRUE(server.Requests().empty());
}
