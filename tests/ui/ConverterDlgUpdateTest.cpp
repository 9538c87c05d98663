// SPDX-License-Identifier: GPL-3.0-or-later
// "Update" from the dialog's menu, and the download offered when no list
// could be loaded, against an update host on 127.0.0.1. The connection is the
// machine's real one (the loopback network is always up); the shell only
// records what it would start, so that no browser opens.
#include <sys/stat.h>
#include <QApplication>
#include <QTest>

#include <filesystem>
#include <functional>
#include <iterator>

#include "ConverterDlgFixture.h"
#include "data/AutoUpdateSetting.h"
#include "doubles/RecordingShellLauncher.h"
#include "platform/text/Utf.h"
#include "support/LoopbackHttpServer.h"
#include "support/ProxyEnvironment.h"
#include "ui/resources/ResourceIds.h"

namespace {

using namespace testing_support;
using Texts = std::array<QString, 3>;
using Box = ScriptedMessageBoxes::Box;

const std::u16string kUpdated = u"Currency Rates Updated Successfully!";

// The list the update host serves: new rates, a new name for the pound.
std::string NewList(const std::string& version, const std::string& date = "6 July 2026") {
  return "<date>" + date + "</date>\n<version>" + version +
         "</version>\n"
         "<currency>\n<code><![CDATA[EUR]]></code>\n<name><![CDATA[Euro]]></name>\n<rate>0.8</rate>\n</currency>\n"
         "<currency>\n<code><![CDATA[GBP]]></code>\n<name><![CDATA[Pound]]></name>\n<rate>0.2</rate>\n</currency>\n"
         "<currency>\n<code><![CDATA[JPY]]></code>\n<name><![CDATA[Yen]]></name>\n<rate>150</rate>\n</currency>\n"
         "</list>\n";
}

class ConverterDlgUpdateTest : public ConverterDlgTest {
 protected:
  void SetUp() override {
    ConverterDlgTest::SetUp();
    // Off: on a slow machine the start's idle work may not have run before
    // the command, and the automatic check it holds back then runs at the
    // command's end and asks the server again, which no case here is about.
    SaveAutoUpdateSetting(false);
  }

  std::vector<std::u16string> BoxTexts(const std::vector<Box>& shown) const {
    std::vector<std::u16string> texts;
    for (const Box& box : shown) texts.push_back(box.text);
    return texts;
  }

  ProxyEnvironment proxies;
  LoopbackHttpServer server;
  ScopedEnvironment host{"TARVELO_UPDATE_HOST", server.Authority()};
  doubles::RecordingShellLauncher shell;
};

TEST_F(ConverterDlgUpdateTest, updateStoresTheNewListAndShowsItsRatesAndDate) {
  Ship("default.xml", SmallList());
  StoreSettings({u"0", u"1", u"3", u"1"});
  server.Enqueue(ScriptedReply::Ok(NewList("0.7.4")));
  ScriptedMessageBoxes shown;
  RunDialog([&](CConverterDlg& dialog) {
    ASSERT_EQ(Amounts(dialog), (Texts{"1", "0.5", "2"}));
    ChooseMenuItem(dialog, "Update");
    ASSERT_EQ(shown.shown().size(), 1u);
    EXPECT_EQ(shown.shown()[0].text, kUpdated);
    EXPECT_EQ(shown.shown()[0].style, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), "Last Update: 6 July 2026");
    EXPECT_EQ(CurrencyListBox(dialog, 2)->itemText(1), "GBP Pound");
    EXPECT_EQ(Selections(dialog), (std::array<int, 3>{0, 1, 3}));
    EXPECT_EQ(CodeLabels(dialog), (Texts{"EUR", "GBP", "USD"}));
    EXPECT_EQ(Amounts(dialog), (Texts{"1", "0.25", "1.25"}));
    EXPECT_TRUE(dialog.widget()->isVisible());
  });
  EXPECT_EQ(userData.Read("currency.xml"), NewList("0.7.4"));
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].target, "/xml.aspx");
  EXPECT_EQ(requests[0].Header("User-Agent").value_or("").rfind("Tarvelo;PPC;0.7.4; ", 0), 0u);
  EXPECT_TRUE(shell.Starts().empty());
}

// The keys reach "Update" from an amount field too, which keeps its text:
// Ctrl+U would erase the line of a plain text field.
TEST_F(ConverterDlgUpdateTest, theUpdateKeysRunTheUpdateFromAnAmountField) {
  const struct {
    const char* name;
    std::function<void(CConverterDlg&)> press;
  } ways[] = {
      {"F5", [](CConverterDlg& d) { PressKey(d, Qt::Key_F5, Qt::NoModifier, AmountField(d, 1)); }},
      {"Ctrl+U", [](CConverterDlg& d) { PressKey(d, Qt::Key_U, Qt::ControlModifier, AmountField(d, 1)); }},
      {"Alt+M, then U for \"&Update\"",
       [](CConverterDlg& d) {
         PressKey(d, Qt::Key_M, Qt::AltModifier, AmountField(d, 1));
         ASSERT_NE(QApplication::activePopupWidget(), nullptr);
         QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_U);
       }},
  };
  for (const auto& way : ways) {
    Ship("default.xml", SmallList());
    std::filesystem::remove(program.File("currency.xml"));
    StoreSettings({u"0", u"1", u"3", u"1"});
    server.Enqueue(ScriptedReply::Ok(NewList("0.7.4")));
    const std::size_t requestsBefore = server.Requests().size();
    ScriptedMessageBoxes shown;
    RunDialog([&](CConverterDlg& dialog) {
      way.press(dialog);
      EXPECT_EQ(BoxTexts(shown.shown()), (std::vector<std::u16string>{kUpdated})) << way.name;
      EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), "Last Update: 6 July 2026") << way.name;
      EXPECT_EQ(Amounts(dialog), (Texts{"1", "0.25", "1.25"})) << way.name;
    });
    EXPECT_EQ(server.Requests().size(), requestsBefore + 1) << way.name;
  }
}

TEST_F(ConverterDlgUpdateTest, aFailedDownloadChangesNothing) {
  Ship("default.xml", SmallList());
  StoreSettings({u"0", u"1", u"3", u"1"});
  server.Enqueue(ScriptedReply::Ok("<list>\n<date>6 July 2026</date>\n"));  // cut short
  ScriptedMessageBoxes shown;
  RunDialog([&](CConverterDlg& dialog) {
    ChooseMenuItem(dialog, "Update");
    ASSERT_EQ(shown.shown().size(), 1u);
    EXPECT_EQ(shown.shown()[0].text, u"Failed to download update.");
    // Beneath it, on request, why: the address and what was wrong there.
    const std::u16string& detail = shown.shown()[0].detail;
    EXPECT_TRUE(detail.starts_with(u"http://")) << platform::ToUtf8(detail);
    EXPECT_NE(detail.find(u"/xml.aspx: no currency list"), std::u16string::npos) << platform::ToUtf8(detail);
    EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), "Last Update: 1 May 2026");
    EXPECT_EQ(Amounts(dialog), (Texts{"1", "0.5", "2"}));
  });
  EXPECT_FALSE(std::filesystem::exists(CurrentListFile()));
}

TEST_F(ConverterDlgUpdateTest, aNewerVersionIsOfferedAndVisitingItEndsTheProgram) {
  const struct {
    int answer;
    bool visits;
  } cases[] = {{IDYES, true}, {IDNO, false}};
  for (const auto& c : cases) {
    Ship("default.xml", SmallList());
    std::filesystem::remove(CurrentListFile());
    StoreSettings({u"0", u"1", u"3", u"1"});
    server.Enqueue(ScriptedReply::Ok(NewList("0.8")));
    ScriptedMessageBoxes shown;
    shown.Answer(c.answer);
    const std::size_t startsBefore = shell.Starts().size();
    RunDialog([&](CConverterDlg& dialog) {
      ChooseMenuItem(dialog, "Update");
      EXPECT_EQ(BoxTexts(shown.shown()),
                (std::vector<std::u16string>{
                    kUpdated, u"Version 0.8 is now available. Do you wish to visit the website to download now?"}));
      EXPECT_EQ(dialog.widget() != nullptr && dialog.widget()->isVisible(), !c.visits);
      if (c.visits) return;
      TypeOver(dialog, 1, "7");
    });
    const auto starts = shell.Starts();
    ASSERT_EQ(starts.size(), startsBefore + (c.visits ? 1u : 0u));
    if (c.visits) {
      EXPECT_EQ(starts.back().effect, doubles::ShellStart::Effect::Browser);
      EXPECT_EQ(starts.back().address,
                u"http://" + platform::FromUtf8(server.Authority()) + u"/software/mobile.asp?p=Tarvelo");
    }
    // Closed either way, the dialog saved what it showed.
    EXPECT_EQ(Saved(u"Amount"), c.visits ? u"1" : u"7");
  }
}

// A system-wide install: the program folder holds the shipped list and is
// not the user's to write. The update stores its list in the user's data
// folder, and the next start loads it from there, so that the rates in use
// and the last-update line agree. (Running as root, the folder is writable
// whatever its mode; nothing may be written there all the same.)
TEST_F(ConverterDlgUpdateTest, aSystemWideInstallKeepsItsUpdateInTheUsersDataFolder) {
  ShipDefaultList();
  ASSERT_EQ(::chmod(program.path().c_str(), 0555), 0);
  server.Enqueue(ScriptedReply::Ok(NewList("0.7.4", "28 December 2026")));
  ScriptedMessageBoxes shown;
  RunDialog([&](CConverterDlg& dialog) {
    ASSERT_EQ(ControlText(dialog, IDC_LAST_UPDATE), QString::fromStdString("Last Update: " + ShippedListDate()));
    ChooseMenuItem(dialog, "Update");
    EXPECT_EQ(BoxTexts(shown.shown()), (std::vector<std::u16string>{kUpdated}));
    EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), "Last Update: 28 December 2026");
  });
  EXPECT_EQ(userData.Read("currency.xml"), NewList("0.7.4", "28 December 2026"));
  EXPECT_EQ(std::filesystem::directory_iterator(program.path())->path().filename(), "default.xml");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(program.path()), {}), 1);

  RunDialog([&](CConverterDlg& dialog) {
    EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), "Last Update: 28 December 2026");
    ASSERT_EQ(CurrencyListBox(dialog, 1)->count(), 4);
    EXPECT_EQ(CurrencyListBox(dialog, 1)->itemText(1), "GBP Pound");
  });
  EXPECT_EQ(shown.shown().size(), 1u) << "the second start asked nothing";
  ASSERT_EQ(::chmod(program.path().c_str(), 0755), 0);
}

// The download accepted at the load-failure prompt fills the lists; the
// fields stay empty, as the engine was armed before the start wrote them.
TEST_F(ConverterDlgUpdateTest, withoutAListTheAcceptedDownloadFillsTheDialog) {
  StoreSettings({u"0", u"1", u"3", u"5"});
  server.Enqueue(ScriptedReply::Ok(NewList("0.7.4")));
  ScriptedMessageBoxes shown;
  shown.Answer(IDYES);
  RunDialog([&](CConverterDlg& dialog) {
    EXPECT_EQ(BoxTexts(shown.shown()),
              (std::vector<std::u16string>{u"Error loading currency file. Download updates now?"}));
    EXPECT_EQ(CurrencyListBox(dialog, 1)->count(), 4);
    EXPECT_EQ(Selections(dialog), (std::array<int, 3>{0, 1, 3}));
    EXPECT_EQ(CodeLabels(dialog), (Texts{"EUR", "GBP", "USD"}));
    EXPECT_EQ(Amounts(dialog), (Texts{"", "", ""}));
    EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), "Last Update: 6 July 2026");
    TypeOver(dialog, 1, "2");
    EXPECT_EQ(Amounts(dialog), (Texts{"2", "0.5", "2.5"}));
  });
  EXPECT_EQ(userData.Read("currency.xml"), NewList("0.7.4"));
  EXPECT_EQ(Saved(u"Amount"), u"2");
}

}  // namespace
