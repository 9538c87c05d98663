// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every test of the real main dialog starts from: the process data as
// at the program's start, a settings hive, a program folder and a user's data
// folder of its own, a
// portrait screen of 240 x 320 at 96 pixels per logical inch, and message
// boxes answered by the test. Widgets are reached by their control numbers
// and driven by keystrokes and clicks, as a user drives them.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "data/ServicesScope.h"
#include "platform/qt/support/FixedScreenMetrics.h"
#include "platform/qt/support/ScriptedMessageBoxes.h"
#include "platform/registry/RegistryTestSupport.h"
#include "support/TempDataHome.h"
#include "support/TempDir.h"
#include "ui/CConverterDlg.h"
#include "ui/language/Language.h"

// Failure messages show Qt text as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace testing_support {

// A list of three currencies besides the dollar that the reader puts first:
// EUR 0.5, GBP 0.25 and JPY 100 per dollar, dated "1 May 2026". Its lists
// show EUR, GBP, JPY, USD, at positions 0 to 3.
std::string SmallList();

// The date the shipped "default.xml" carries.
std::string ShippedListDate();

// 1 January 2026.
inline constexpr std::chrono::sys_days kBeforeEveryList{std::chrono::year(2026) / 1 / 1};

class ConverterDlgTest : public ::testing::Test {
 protected:
  // A list file in the program folder.
  void Ship(std::string_view fileName, std::string_view text) const;
  // The program's own "default.xml" in the program folder.
  void ShipDefaultList() const;
  // The current list where the program keeps it, in the user's data folder.
  void StoreCurrentList(std::string_view text) const { userData.Write("currency.xml", text); }
  std::string CurrentListFile() const { return userData.File("currency.xml"); }

  // The four settings the dialog saves, as the program stores them.
  void StoreSettings(const std::array<std::u16string, 4>& values) const;
  // One value of the settings key, as the program stores it.
  void StoreSetting(const std::u16string& name, const std::u16string& text) const;
  // A saved setting's text (up to its first zero character), if present.
  std::optional<std::u16string> Saved(const std::u16string& name) const;
  // A saved setting's raw value, if present.
  std::optional<RawValue> SavedRaw(const std::u16string& name) const;

  // The program's data as a new process has it.
  static void StartAfresh();

  // StartAfresh, then runs a new dialog modally with `body` inside its loop and destroys it. A
  // dialog the body leaves open is ended with the cancel command.
  void RunDialog(const std::function<void(CConverterDlg&)>& body);
  // The same with a dialog the test made (of a class derived for the test).
  void RunDialog(CConverterDlg& dialog, const std::function<void(CConverterDlg&)>& body);

  TempHive hive;
  TempDir program;
  TempDataHome userData;
  // A fresh process whose program lives in `program`; the doubles below
  // install themselves over it.
  // The core's texts in the language in use, as the program shows them. Its
  // clock shows a day before every list the tests use, so that no list is
  // old unless a test sets the clock on.
  ServicesScope platformServices{platform::PlatformServices{}
                                     .With(&platform::PlatformServices::programPath, program.File("tarvelo"))
                                     .With(&platform::PlatformServices::textCatalogue, &ui::QtTextCatalogue())
                                     .With(&platform::PlatformServices::today, kBeforeEveryList)};
  FixedScreenMetrics screen{240, 320, 96};
  ScriptedMessageBoxes boxes;
};

// The running dialog's widgets, by column k = 1, 2, 3 or control number.
QLineEdit* AmountField(CConverterDlg& dialog, int k);
QComboBox* CurrencyListBox(CConverterDlg& dialog, int k);
QString ControlText(CConverterDlg& dialog, int id);
std::array<QString, 3> Amounts(CConverterDlg& dialog);
std::array<QString, 3> CodeLabels(CConverterDlg& dialog);
std::array<int, 3> Selections(CConverterDlg& dialog);

// The user selects the whole text of amount field k and types `keys` over it
// (an empty `keys` deletes the text).
void TypeOver(CConverterDlg& dialog, int k, std::string_view keys);
// The user opens list k (with nothing typed); its shown items, or null when
// it does not open.
QAbstractItemView* OpenList(CConverterDlg& dialog, int k);
bool ListIsOpen(CConverterDlg& dialog, int k);
// The user opens list k and clicks the item at `position`.
void Pick(CConverterDlg& dialog, int k, int position);
// The user presses `key` in the control that has the focus, or in `control`,
// which gets the focus first; the window is made the active one, as the
// desktop makes it, so that the window's own keys work.
void PressKey(CConverterDlg& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              QWidget* control = nullptr);
// The user opens "Menu" and chooses the item that reads `text` (its mnemonic
// mark left out) by keyboard.
void ChooseMenuItem(CConverterDlg& dialog, const QString& text);

}  // namespace testing_support
