// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the dialog: what it saves, and what the next start makes of it.
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <optional>
#include <thread>

#include "ConverterDlgFixture.h"
#include "data/AppGlobals.h"
#include "data/CurrencyTable.h"
#include "ui/resources/ResourceIds.h"

namespace {

using namespace testing_support;
using Texts = std::array<QString, 3>;

class ConverterDlgCloseTest : public ConverterDlgTest {
 protected:
  void SetUp() override {
    ConverterDlgTest::SetUp();
    Ship("default.xml", SmallList());
  }

  // In the order StoreSettings() takes them, the three list positions and then the amount, so that
  // stored and saved values can be compared row by row.
  std::array<std::optional<std::u16string>, 4> SavedSettings() const {
    return {Saved(u"Currency1"), Saved(u"Currency2"), Saved(u"Currency3"), Saved(u"Amount")};
  }
};

void ClickSoftKey(CConverterDlg& dialog, int command) {
  // The button is found by its object name, which is the command's number written in decimal.
  QTest::mouseClick(dialog.widget()->findChild<QPushButton*>(QString::number(command)), Qt::LeftButton);
}

TEST_F(ConverterDlgCloseTest, eitherWayOfClosingSavesWhatTheUserChoseAndTheNextStartShowsIt) {
  const struct {
    const char* name;
    std::function<void(CConverterDlg&)> close;
  } ways[] = {
      {"the Exit soft key", [](CConverterDlg& d) { ClickSoftKey(d, IDCANCEL); }},
      {"the caption's close button", [](CConverterDlg& d) { d.widget()->close(); }},
      {"Ctrl+Q in an amount field",
       [](CConverterDlg& d) { PressKey(d, Qt::Key_Q, Qt::ControlModifier, AmountField(d, 2)); }},
  };
  for (const auto& way : ways) {
    // Each way starts from values that differ from all those chosen below, so what the previous
    // way saved cannot make this one pass.
    StoreSettings({u"0", u"0", u"0", u"1"});
    RunDialog([&](CConverterDlg& dialog) {
      Pick(dialog, 1, 1);
      Pick(dialog, 2, 2);
      Pick(dialog, 3, 3);
      TypeOver(dialog, 1, "12.5");
      way.close(dialog);
      // Closing inside the body may leave the dialog without a widget or with a hidden one; either
      // counts as closed.
      EXPECT_FALSE(dialog.widget() != nullptr && dialog.widget()->isVisible()) << way.name;
    });
    EXPECT_EQ(SavedSettings(), (std::array<std::optional<std::u16string>, 4>{u"1", u"2", u"3", u"12.5"})) << way.name;
    for (const char16_t* name : {u"Currency1", u"Currency2", u"Currency3", u"Amount"}) {
      const auto raw = SavedRaw(name);
      ASSERT_TRUE(raw.has_value()) << way.name;
      EXPECT_EQ(raw->type, REG_SZ) << way.name;
      // The size is the same for "1" and for "12.5": a value is saved at a fixed 260 bytes, not at
      // the length of its text.
      EXPECT_EQ(raw->bytes.size(), 260u) << way.name;
    }
    // Closing empties the shared data, whatever the way.
    EXPECT_TRUE(g_currencyTable.codes().empty()) << way.name;
    EXPECT_TRUE(g_appGlobals.currencyFilePath.empty()) << way.name;

    RunDialog([&](CConverterDlg& dialog) {
      EXPECT_EQ(Selections(dialog), (std::array<int, 3>{1, 2, 3})) << way.name;
      // Only the amount of field 1 is stored; the other two are converted again at the start. 12.5
      // in the second currency, at 0.25 to the dollar, is 50 dollars, and 5000 in the third, at
      // 100 to the dollar.
      EXPECT_EQ(Amounts(dialog), (Texts{"12.5", "5000", "50"})) << way.name;
    });
  }
}

TEST_F(ConverterDlgCloseTest, whatClosingSaves) {
  using Values = std::array<std::optional<std::u16string>, 4>;
  const struct {
    const char* name;
    std::array<std::u16string, 4> stored;
    // No value leaves the stored amount in the field, while an empty string clears the field.
    std::optional<const char*> typedAmount;  // typed over field 1 before closing
    Values saved;
  } cases[] = {
      {"list 1 without a selection", {u"7", u"1", u"2", u"3"}, std::nullopt, {u"112", u"1", u"2", u"3"}},
      {"list 2 without a selection", {u"0", u"-1", u"2", u"3"}, std::nullopt, {u"0", u"32", u"2", u"3"}},
      {"list 3 without a selection", {u"0", u"1", u"9", u"3"}, std::nullopt, {u"0", u"1", u"96", u"3"}},
      {"zero", {u"0", u"1", u"2", u"3"}, "0", {u"0", u"1", u"2", u"1"}},
      {"zero with decimals", {u"0", u"1", u"2", u"3"}, "0.000", {u"0", u"1", u"2", u"1"}},
      {"nothing", {u"0", u"1", u"2", u"3"}, "", {u"0", u"1", u"2", u"1"}},
      {"an amount", {u"0", u"1", u"2", u"3"}, "12.5", {u"0", u"1", u"2", u"12.5"}},
  };
  // Positions 7, -1 and 9 lie outside the four items of the small list, so the list concerned
  // opens without a selection and its row expects a number other than the stored one. An amount of
  // zero, however written, or an empty field is saved as "1".
  for (const auto& c : cases) {
    StoreSettings(c.stored);
    RunDialog([&](CConverterDlg& dialog) {
      if (c.typedAmount) TypeOver(dialog, 1, *c.typedAmount);
    });
    EXPECT_EQ(SavedSettings(), c.saved) << c.name;
  }
}

// Another program holds the hive in a write transaction while the program
// starts, longer than the start-up read waits for it.
TEST_F(ConverterDlgCloseTest, settingsThatCouldNotBeReadAreKeptUnlessTheUserChangedThem) {
  using Values = std::array<std::optional<std::u16string>, 4>;
  // With a wait of 20 ms the start-up read gives up while the lock is still held, without slowing
  // the test. It has to stay in force for all the runs below.
  const ScopedRegistryWaits shortRead({std::chrono::milliseconds(20), std::chrono::milliseconds(5000)});
  const struct {
    const char* name;
    std::function<void(CConverterDlg&)> body;
    // Only what the user touched differs from the stored values: picking in list 2 changes "2" to
    // "0" and leaves the amount at 12.5, although the dialog showed 1.
    Values saved;
  } runs[] = {
      {"an unchanged run", [](CConverterDlg&) {}, {u"1", u"2", u"3", u"12.5"}},
      // EUR is the position the run started on: picking it is still a choice.
      {"a currency picked", [](CConverterDlg& d) { Pick(d, 2, 0); }, {u"1", u"0", u"3", u"12.5"}},
      {"an amount typed", [](CConverterDlg& d) { TypeOver(d, 1, "7"); }, {u"1", u"2", u"3", u"7"}},
  };
  for (const auto& run : runs) {
    // Stored before the lock is taken, since the lock would hold up this write as well.
    StoreSettings({u"1", u"2", u"3", u"12.5"});
    HiveLockHolder otherProgram(hive.File());
    ASSERT_TRUE(otherProgram.locked());
    RunDialog([&](CConverterDlg& dialog) {
      // The defaults, not the stored 1, 2, 3 and 12.5, show that the read really failed; without
      // that the run would test nothing.
      EXPECT_EQ(Selections(dialog), (std::array<int, 3>{0, 0, 0})) << run.name;
      EXPECT_EQ(AmountField(dialog, 1)->text(), "1") << run.name;
      // Released only once the dialog is up, so the read has failed, but before it closes, so that
      // the save can get through.
      otherProgram.Release();
      run.body(dialog);
    });
    EXPECT_EQ(SavedSettings(), run.saved) << run.name;
  }
}

TEST_F(ConverterDlgCloseTest, theStartWaitsOutAWriterThatFinishesWithinTheWriteWait) {
  StoreSettings({u"1", u"2", u"3", u"12.5"});
  // The waits are not shortened here, so the start meets the lock with its usual ones.
  HiveLockHolder otherProgram(hive.File());
  ASSERT_TRUE(otherProgram.locked());
  // Longer than a start-up read used to wait, well within a write's wait.
  std::thread finish([&otherProgram] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // Another thread has to let go of the lock, because this one is held up in RunDialog() while
    // the start waits for the hive.
    otherProgram.Release();
  });
  RunDialog([&](CConverterDlg& dialog) {
    // The stored values, where a read that gave up would have shown 0, 0, 0 and 1.
    EXPECT_EQ(Selections(dialog), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(AmountField(dialog, 1)->text(), "12.5");
  });
  // Joined before the end of the scope: the thread refers to otherProgram, and destroying a
  // std::thread that is still joinable ends the process.
  finish.join();
  EXPECT_EQ(SavedSettings(), (std::array<std::optional<std::u16string>, 4>{u"1", u"2", u"3", u"12.5"}));
}

}  // namespace
