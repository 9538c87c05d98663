// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog over files that are not what their names say: a FIFO, a
// folder, a socket, a device, a link to each, a sparse file claiming a
// gigabyte, a file it may not read. At the default list, the current list
// and the kept history each reads as a damaged file would, at once, and the
// window goes on.
#include <QDialog>
#include <QTest>

#include <filesystem>
#include <string>
#include <tuple>

#include "ConverterDlgFixture.h"
#include "support/HangGuard.h"
#include "support/HostileEntry.h"
#include "support/LoopbackHttpServer.h"
#include "support/ProxyEnvironment.h"
#include "support/ScopedEnvironment.h"
#include "ui/resources/ResourceIds.h"

namespace {

using namespace testing_support;
using Texts = std::array<QString, 3>;

enum class Place { DefaultList, CurrentList, KeptHistory };

const char* PlaceName(Place place) {
  switch (place) {
    case Place::DefaultList: return "defaultList";
    case Place::CurrentList: return "currentList";
    case Place::KeptHistory: return "keptHistory";
  }
  return "unknown";
}

using Row = std::tuple<Place, Hostile>;

class ConverterDlgHostileFiles : public ConverterDlgTest, public ::testing::WithParamInterface<Row> {
 protected:
  // The hostile entry at the place's file; false when this machine cannot
  // make it (the test is then skipped).
  bool Plant(const std::string& path, const std::string& sound) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const std::string why = MakeHostileEntry(std::get<1>(GetParam()), path, spare.path(), sound);
    if (!why.empty()) skipReason = why;
    return why.empty();
  }

  TempDir spare;
  std::string skipReason;
  ProxyEnvironment proxies;
  LoopbackHttpServer server;
  ScopedEnvironment historyUrl{"TARVELO_HISTORY_URL", "http://" + server.Authority() + "/eurofxref-hist-90d.xml"};
};

TEST_P(ConverterDlgHostileFiles, readsAsADamagedFileAtOnce) {
  // Plain variables, not a structured binding: the dialog's lambda captures
  // them, which clang 14 cannot do with a binding.
  const Place place = std::get<0>(GetParam());
  const Hostile kind = std::get<1>(GetParam());
  const std::string row = std::string(PlaceName(place)) + "/" + HostileName(kind);
  switch (place) {
    case Place::DefaultList:
      if (!Plant(program.File("default.xml"), SmallList())) GTEST_SKIP() << skipReason;
      break;
    case Place::CurrentList:
      Ship("default.xml", SmallList());
      if (!Plant(CurrentListFile(), SmallList())) GTEST_SKIP() << skipReason;
      break;
    case Place::KeptHistory:
      Ship("default.xml", SmallList());
      if (!Plant(userData.File("history.xml"), ReadFixture("feed/history-90d.xml"))) GTEST_SKIP() << skipReason;
      // The download fails too, so the kept file is read twice: before it
      // and after it.
      server.SetDefaultReply(ScriptedReply::Ok("Service unavailable"));
      break;
  }
  ScriptedMessageBoxes answers;
  if (place == Place::DefaultList) answers.Answer(IDNO);
  {
    const HangGuard guard(row);
    ::testing::internal::CaptureStderr();
    RunDialog([&](CConverterDlg& dialog) {
      switch (place) {
        case Place::DefaultList:
          // No list at all: the load-failure question, and on No an empty dialog.
          ASSERT_EQ(answers.shown().size(), 1u);
          EXPECT_EQ(answers.shown()[0].text, u"Error loading currency file. Download updates now?");
          EXPECT_EQ(CurrencyListBox(dialog, 1)->count(), 0);
          break;
        case Place::CurrentList:
          // The default list's table; the current list gives no date.
          EXPECT_TRUE(answers.shown().empty());
          EXPECT_EQ(CurrencyListBox(dialog, 1)->count(), 4);
          EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), "");
          break;
        case Place::KeptHistory:
          ChooseMenuItem(dialog, "History");
          ASSERT_EQ(answers.shown().size(), 1u);
          EXPECT_EQ(answers.shown()[0].text, u"Failed to download update.");
          for (QDialog* window : dialog.widget()->findChildren<QDialog*>()) EXPECT_FALSE(window->isVisible());
          break;
      }
      // The window is alive: it still converts.
      if (CurrencyListBox(dialog, 1)->count() > 0) {
        TypeOver(dialog, 1, "2");
        EXPECT_FALSE(Amounts(dialog)[1].isEmpty());
      }
      EXPECT_TRUE(dialog.widget()->isVisible());
    });
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  if (place == Place::KeptHistory) {
    EXPECT_NE(err.find("history.xml"), std::string::npos) << err;
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, ConverterDlgHostileFiles,
                         ::testing::Combine(::testing::Values(Place::DefaultList, Place::CurrentList,
                                                              Place::KeptHistory),
                                            ::testing::ValuesIn(AllHostileEntries())),
                         [](const ::testing::TestParamInfo<Row>& row) {
                           return std::string(PlaceName(std::get<0>(row.param))) + "_" +
                                  HostileName(std::get<1>(row.param));
                         });

}  // namespace
