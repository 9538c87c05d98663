// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog when the data is missing or damaged: list files it cannot use,
// a program folder it cannot write, a settings store it cannot read.
#include <sys/stat.h>

#include <filesystem>

#include "ConverterDlgFixture.h"
#include "ui/resources/ResourceIds.h"

namespace {

using namespace testing_support;
using Texts = std::array<QString, 3>;

const std::u16string kLoadFailure = u"Error loading currency file. Download updates now?";
const std::string kNoRecords = "<date>2 June 2026</date>\n<version>0.7.4</version>\n</list>\n";

void ExpectEmptyState(CConverterDlg& dialog, const char* name) {
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(CurrencyListBox(dialog, k)->count(), 0) << name;
  EXPECT_EQ(Amounts(dialog), (Texts{"", "", ""})) << name;
  EXPECT_EQ(CodeLabels(dialog), (Texts{"", "", ""})) << name;
  // Typing converts nothing without a table.
  TypeOver(dialog, 2, "5");
  EXPECT_EQ(Amounts(dialog), (Texts{"", "5", ""})) << name;
}

TEST_F(ConverterDlgTest, withoutAUsableListTheDialogOffersADownloadAndOnNoStaysEmpty) {
  const struct {
    const char* name;
    std::optional<std::string> defaultList;
    std::optional<std::string> currentList;
    QString lastUpdate;
  } cases[] = {
      {"no list at all", std::nullopt, std::nullopt, ""},
      {"a default list without records", kNoRecords, std::nullopt, "Last Update: 2 June 2026"},
      {"a damaged current list and no default", std::nullopt, std::string("<currency><code>EU"), ""},
      {"both lists unreadable bytes", std::string("\x01\x02\xff", 3), std::string("\0\0\0", 3), ""},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(program.File("default.xml"));
    if (c.defaultList) Ship("default.xml", *c.defaultList);
    if (c.currentList) StoreCurrentList(*c.currentList);
    StoreSettings({u"2", u"1", u"0", u"4"});
    ScriptedMessageBoxes answers;
    answers.Answer(IDNO);
    RunDialog([&](CConverterDlg& dialog) {
      ASSERT_EQ(answers.shown().size(), 1u) << c.name;
      EXPECT_EQ(answers.shown()[0].text, kLoadFailure) << c.name;
      EXPECT_EQ(answers.shown()[0].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION)) << c.name;
      EXPECT_EQ(answers.shown()[0].title, u"Tarvelo") << c.name;
      ExpectEmptyState(dialog, c.name);
      EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), c.lastUpdate) << c.name;
    });
    // The current list is removed, so the next start falls back to the default.
    EXPECT_FALSE(std::filesystem::exists(CurrentListFile())) << c.name;
    // Nothing was saved: the settings are those of before.
    EXPECT_EQ(Saved(u"Currency1"), u"2") << c.name;
    EXPECT_EQ(Saved(u"Amount"), u"4") << c.name;
  }
}

TEST_F(ConverterDlgTest, aMissingDefaultListIsNoProblemWhileTheCurrentListIsGood) {
  StoreCurrentList(SmallList());
  RunDialog([](CConverterDlg& dialog) {
    EXPECT_EQ(CurrencyListBox(dialog, 1)->count(), 4);
    EXPECT_EQ(Amounts(dialog), (Texts{"1", "2", "0.5"}));
    EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), "Last Update: 1 May 2026");
  });
  EXPECT_TRUE(boxes.shown().empty());
}

// The shell's usual damage: a hive that is not a database at all. The dialog
// starts on the defaults, and its save puts a sound hive in place (the
// damaged one kept aside) that the next start reads.
TEST_F(ConverterDlgTest, aDamagedSettingsStoreGivesTheDefaultsAndIsReplacedOnClosing) {
  Ship("default.xml", SmallList());
  hive.WriteFile("this is not an SQLite database, but the settings were in it");
  RunDialog([](CConverterDlg& dialog) {
    EXPECT_EQ(Selections(dialog), (std::array<int, 3>{0, 3, 1}));
    EXPECT_EQ(Amounts(dialog), (Texts{"1", "2", "0.5"}));
    Pick(dialog, 2, 2);
  });
  EXPECT_EQ(hive.DamagedCopies().size(), 1u);
  EXPECT_EQ(Saved(u"Currency2"), u"2");
  RunDialog([](CConverterDlg& dialog) { EXPECT_EQ(Selections(dialog), (std::array<int, 3>{0, 2, 1})); });
}

// A program folder the user may not write, as after a system-wide install:
// the dialog reads its lists from it as usual, and a current list found there
// (none of the user's own) is left there: the load failure removes only the
// user's copy.
TEST_F(ConverterDlgTest, aReadOnlyProgramFolderStillStarts) {
  const struct {
    const char* name;
    bool usableDefault;
  } cases[] = {{"with its default list", true}, {"without a usable list", false}};
  for (const auto& c : cases) {
    Ship("default.xml", c.usableDefault ? SmallList() : kNoRecords);
    Ship("currency.xml", "<currency>damaged");
    ASSERT_EQ(::chmod(program.path().c_str(), 0555), 0);
    ScriptedMessageBoxes answers;
    if (!c.usableDefault) answers.Answer(IDNO);
    RunDialog([&](CConverterDlg& dialog) {
      if (c.usableDefault) {
        EXPECT_TRUE(answers.shown().empty()) << c.name;
        EXPECT_EQ(Amounts(dialog), (Texts{"1", "2", "0.5"})) << c.name;
      } else {
        EXPECT_EQ(answers.shown().size(), 1u) << c.name;
        ExpectEmptyState(dialog, c.name);
      }
    });
    EXPECT_TRUE(std::filesystem::exists(program.File("currency.xml"))) << c.name;
    ASSERT_EQ(::chmod(program.path().c_str(), 0755), 0);
  }
}

}  // namespace
