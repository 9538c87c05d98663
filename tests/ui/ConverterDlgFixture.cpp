// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConverterDlgFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <fstream>
#include <sstream>

#include "conversion/ConversionEngine.h"
#include "data/CurrencyListFile.h"
#include "data/ProcessData.h"
#include "data/SettingsStore.h"
#include "platform/module/ModuleFile.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf.h"
#include "ui/resources/ResourceIds.h"

namespace testing_support {

namespace {

const std::u16string kSettingsKey = u"Software\\Apps\\Orlenby Tarvelo";
// The order matters: StoreSettings pairs these names by index with its four values, so {"2", "1",
// "0", "4"} stores "2" as Currency1 and "4" as Amount.
constexpr std::array<const char16_t*, 4> kSavedNames = {u"Currency1", u"Currency2", u"Currency3", u"Amount"};

// Reads from the source tree in binary mode, so the bytes reach the program folder unchanged. A
// file that cannot be opened gives an empty string, not a failure here.
std::string ShippedList() {
  std::ifstream in(std::string(TARVELO_SOURCE_DIR) + "/data/default.xml", std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

constexpr std::array<int, 3> kAmountIds = {IDC_AMOUNT1, IDC_AMOUNT2, IDC_AMOUNT3};
constexpr std::array<int, 3> kListIds = {IDC_CURRENCY1, IDC_CURRENCY2, IDC_CURRENCY3};
constexpr std::array<int, 3> kLabelIds = {IDC_CODE1, IDC_CODE2, IDC_CODE3};

// Each widget's object name is its control number in decimal, which is what the search goes by.
// The result is null when no child has that number or when it is of another widget type.
template <class Widget>
Widget* Control(CConverterDlg& dialog, int id) {
  return dialog.widget()->findChild<Widget*>(QString::number(id));
}

}  // namespace

// The records are deliberately not in the order the lists show them. With the default selections
// EUR, USD and GBP, an amount of 1 gives 1 / 0.5 = 2 dollars and 2 * 0.25 = 0.5 pounds, the "1",
// "2", "0.5" that tests expect.
std::string SmallList() {
  return "<date>1 May 2026</date>\n<version>0.7.4</version>\n"
         "<currency>\n<code><![CDATA[JPY]]></code>\n<name><![CDATA[Yen]]></name>\n<rate>100</rate>\n</currency>\n"
         "<currency>\n<code><![CDATA[EUR]]></code>\n<name><![CDATA[Euro]]></name>\n<rate>0.5</rate>\n</currency>\n"
         "<currency>\n<code><![CDATA[GBP]]></code>\n<name><![CDATA[Pound Sterling]]></name>\n<rate>0.25</rate>\n"
         "</currency>\n</list>\n";
}

// Taken from the file through the program's own header parser, so tests that compare dates keep
// working when the shipped list changes.
std::string ShippedListDate() {
  return platform::ToUtf8(ParseListHeader(platform::DecodeCodePage(ShippedList())).date);
}

void ConverterDlgTest::Ship(std::string_view fileName, std::string_view text) const { program.Write(fileName, text); }

void ConverterDlgTest::ShipDefaultList() const { Ship("default.xml", ShippedList()); }

void ConverterDlgTest::StoreSettings(const std::array<std::u16string, 4>& values) const {
  for (std::size_t i = 0; i < values.size(); ++i) StoreSetting(kSavedNames[i], values[i]);
}

void ConverterDlgTest::StoreSetting(const std::u16string& name, const std::u16string& text) const {
  // A failed assertion leaves only this helper: the calling test, and the loop in StoreSettings,
  // carry on.
  ASSERT_EQ(PutValue(kSettingsKey, name, {REG_SZ, Utf16Bytes(text, 260)}), ERROR_SUCCESS);
}

std::optional<RawValue> ConverterDlgTest::SavedRaw(const std::u16string& name) const {
  return GetValue(kSettingsKey, name);
}

std::optional<std::u16string> ConverterDlgTest::Saved(const std::u16string& name) const {
  const auto raw = SavedRaw(name);
  if (!raw) return std::nullopt;
  std::u16string text;
  // Two bytes make one character, low byte first: 0x34 0x00 is "4". A single byte left over at the
  // end is ignored.
  for (std::size_t i = 0; i + 1 < raw->bytes.size(); i += 2) {
    // Without the casts to unsigned char, a byte of 0x80 or more could be sign-extended and spoil
    // the other half of the character.
    const auto c = static_cast<char16_t>(static_cast<unsigned char>(raw->bytes[i]) |
                                         (static_cast<unsigned char>(raw->bytes[i + 1]) << 8));
    if (c == 0) break;
    text.push_back(c);
  }
  return text;
}

void ConverterDlgTest::RunDialog(const std::function<void(CConverterDlg&)>& body) {
  CConverterDlg dialog;
  RunDialog(dialog, body);
}

void ConverterDlgTest::StartAfresh() {
  ResetProcessData();
  g_settingsStore = SettingsStoreState();
  g_bRecalcReady = false;
  g_nRecalcSource = 0;
}

void ConverterDlgTest::RunDialog(CConverterDlg& dialog, const std::function<void(CConverterDlg&)>& body) {
  StartAfresh();
  // The body waits for the dialog's own loop: an update during the dialog's
  // initialisation runs an event loop too, in which a timer fires as well.
  bool modalEnded = false;
  bool ran = false;
  // Polls every millisecond until the dialog is visible, then runs the body once from within the
  // modal loop.
  std::function<void()> runBody = [&] {
    if (modalEnded) return;
    if (dialog.widget() == nullptr || !dialog.widget()->isVisible()) {
      QTimer::singleShot(1, runBody);
      return;
    }
    // Keeps the fallback after DoModal from running the body a second time.
    ran = true;
    body(dialog);
    // The body may have closed the dialog itself. If it did not, this command ends the loop;
    // otherwise DoModal would not return.
    if (dialog.widget() != nullptr && dialog.widget()->isVisible()) dialog.SendMessage(CommandMessage(IDCANCEL));
  };
  QTimer::singleShot(0, runBody);
  dialog.DoModal();
  modalEnded = true;
  // A dialog that ended during its initialisation never showed.
  if (!ran) body(dialog);
}

// Columns count from 1 and the array from 0; at() throws for a k outside 1 to 3.
QLineEdit* AmountField(CConverterDlg& dialog, int k) { return Control<QLineEdit>(dialog, kAmountIds.at(k - 1)); }

QComboBox* CurrencyListBox(CConverterDlg& dialog, int k) { return Control<QComboBox>(dialog, kListIds.at(k - 1)); }

QString ControlText(CConverterDlg& dialog, int id) {
  const QLabel* label = Control<QLabel>(dialog, id);
  // A missing label yields a text that names its number, so a comparison fails readably instead of
  // dereferencing null.
  return label != nullptr ? label->text() : QString("(no label %1)").arg(id);
}

std::array<QString, 3> Amounts(CConverterDlg& dialog) {
  return {AmountField(dialog, 1)->text(), AmountField(dialog, 2)->text(), AmountField(dialog, 3)->text()};
}

std::array<QString, 3> CodeLabels(CConverterDlg& dialog) {
  return {ControlText(dialog, kLabelIds[0]), ControlText(dialog, kLabelIds[1]), ControlText(dialog, kLabelIds[2])};
}

std::array<int, 3> Selections(CConverterDlg& dialog) {
  return {CurrencyListBox(dialog, 1)->currentIndex(), CurrencyListBox(dialog, 2)->currentIndex(),
          CurrencyListBox(dialog, 3)->currentIndex()};
}

void TypeOver(CConverterDlg& dialog, int k, std::string_view keys) {
  QLineEdit* field = AmountField(dialog, k);
  field->setFocus();
  // Selecting everything first makes the first typed character replace the old text. Empty keys
  // would send no key event at all, hence the separate Delete.
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  if (keys.empty()) {
    QTest::keyClick(field, Qt::Key_Delete);
  } else {
    QTest::keyClicks(field, QString::fromUtf8(keys.data(), static_cast<qsizetype>(keys.size())));
  }
}

QAbstractItemView* OpenList(CConverterDlg& dialog, int k) {
  auto* list = qobject_cast<platform::DropDownList*>(CurrencyListBox(dialog, k));
  if (list == nullptr) return nullptr;
  list->showPopup();
  QAbstractItemView* items = list->OpenItemView();
  // Null also covers a list whose window is not exposed in time; clicks on it could not be relied
  // on.
  return items != nullptr && QTest::qWaitForWindowExposed(items->window()) ? items : nullptr;
}

bool ListIsOpen(CConverterDlg& dialog, int k) {
  auto* list = qobject_cast<platform::DropDownList*>(CurrencyListBox(dialog, k));
  return list != nullptr && list->OpenItemView() != nullptr;
}

void Pick(CConverterDlg& dialog, int k, int position) {
  QAbstractItemView* items = OpenList(dialog, k);
  ASSERT_NE(items, nullptr);
  // The list opens with nothing typed: its rows are the list's positions. A
  // long list shows only some of them at a time.
  const QModelIndex item = items->model()->index(position, 0);
  // A row out of view has its rectangle outside the viewport, so the click below would miss it.
  items->scrollTo(item);
  const QRect place = items->visualRect(item);
  QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, place.center());
  // Waits for the list to close, so that the caller's next keys or clicks do not meet an open
  // popup.
  EXPECT_TRUE(QTest::qWaitFor([items] { return !items->window()->isVisible(); }));
}

void PressKey(CConverterDlg& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers, QWidget* control) {
  QWidget* window = dialog.widget();
  // Straight to the platform: a closed drop-down list can stay the focus
  // window of the offscreen platform, which then counts the dialog, its
  // transient parent, as active already.
  window->windowHandle()->requestActivate();
  ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
  if (control != nullptr) control->setFocus();
  // Keys go to the focused widget as from a keyboard, or to the window itself when nothing has the
  // focus.
  QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window;
  QTest::keyClick(target, key, modifiers);
}

void ChooseMenuItem(CConverterDlg& dialog, const QString& text) {
  QTest::mouseClick(dialog.widget()->findChild<QPushButton*>(QString::number(IDM_MENU)), Qt::LeftButton);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  for (QAction* item : menu->actions()) {
    if (item->isSeparator()) continue;
    // One Down for each item that is not a separator keeps the highlight in step with the loop,
    // since the menu's keyboard navigation skips separators. For an item, a separator and a second
    // item, the second is reached with two presses.
    QTest::keyClick(menu, Qt::Key_Down);
    // The mnemonic mark is dropped before comparing, so "&History" matches "History".
    if (QString(item->text()).remove(u'&') == text) {
      QTest::keyClick(menu, Qt::Key_Return);
      return;
    }
  }
  ADD_FAILURE() << "no menu item " << text.toStdString();
  // Closes the menu after a failed search, so the open popup does not catch the input that
  // follows.
  QTest::keyClick(menu, Qt::Key_Escape);
}

}  // namespace testing_support
