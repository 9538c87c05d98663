// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion code's view of the dialog, on its controls: column k is
// amount field k, currency list k and code label k.
#include <QWidget>
#include <algorithm>
#include <climits>
#include <utility>

#include "conversion/ConversionEngine.h"
#include "conversion/CurrencyItem.h"
#include "data/CurrencyTable.h"
#include "ui/CConverterDlg.h"
#include "ui/language/IsoNames.h"
#include "ui/language/LocaleNumbers.h"

namespace {

// The item's name in the user's language; the code, which the engine and
// the labels read, stays in front. The user's own currencies keep the name
// the user gave them. The text is the list's own: an item whose name stays
// as it is goes straight from its text.
QString ShownItem(const std::u16string& item) {
  const std::u16string_view code = CurrencyItemCode(item);
  if (code.size() != 3 || item.size() < 4 || item[3] != u' ' || g_currencyTable.IsOwnCode(code)) {
    return QString::fromStdU16String(item);
  }
  const std::u16string_view name = std::u16string_view(item).substr(4);
  const std::u16string shownName = ui::CurrencyName(code, name);
  if (shownName == name) return QString::fromStdU16String(item);
  return QString::fromStdU16String(CurrencyItemText(code, shownName));
}

}  // namespace

CEdit& CConverterDlg::AmountEdit(int k) {
  switch (k) {
    case 1: return m_amountEdit1;
    case 2: return m_amountEdit2;
    default: return m_amountEdit3;
  }
}

CComboBox& CConverterDlg::CurrencyList(int k) {
  switch (k) {
    case 1: return m_currencyList1;
    case 2: return m_currencyList2;
    default: return m_currencyList3;
  }
}

CStatic& CConverterDlg::CodeLabel(int k) {
  switch (k) {
    case 1: return m_codeLabel1;
    case 2: return m_codeLabel2;
    default: return m_codeLabel3;
  }
}

std::u16string CConverterDlg::GetAmountText(int k) {
  const bool grouped = m_amountGrouped.at(static_cast<std::size_t>(k - 1));
  return ui::EngineAmount(QString::fromStdU16String(AmountEdit(k).GetWindowText()), grouped);
}

bool CConverterDlg::AmountPasted(int k) { return AmountEdit(k).ChangePutInAtOnce(); }

// The field being converted from keeps the form it is typed in; the others
// show their amounts grouped.
void CConverterDlg::SetAmountText(int k, const std::u16string& text) { ShowAmount(k, text, g_nRecalcSource != k); }

void CConverterDlg::ShowAmount(int k, const std::u16string& text, bool grouped) {
  AmountEdit(k).MarkInvalid(false);
  // Recorded first: the write raises the field's change at once, which reads it.
  m_amountGrouped.at(static_cast<std::size_t>(k - 1)) = grouped;
  AmountEdit(k).SetWindowText(ui::ShownAmount(text, grouped).toStdU16String());
}

void CConverterDlg::MarkAmountInvalid(int k, bool invalid) { AmountEdit(k).MarkInvalid(invalid); }

void CConverterDlg::PlaceAmountCaret(int k, std::size_t p) {
  // The caret's field is the ungrouped one converted from: p counts the
  // engine's characters, the caret those that the field shows before them
  // (beyond the end, the end).
  const std::u16string engine = GetAmountText(k);
  const auto shown =
      static_cast<std::size_t>(ui::ShownAmount(engine.substr(0, std::min(p, engine.size())), false).size());
  const int position = shown > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(shown);
  AmountEdit(k).SetSel(position, position);
  AmountEdit(k).ScrollCaret();
}

int CConverterDlg::GetCurrencySelection(int k) { return CurrencyList(k).GetCurSel(); }

std::u16string CConverterDlg::GetCurrencyText(int k) { return CurrencyList(k).GetWindowText(); }

void CConverterDlg::ClearCurrencyList(int k) { CurrencyList(k).ResetContent(); }

void CConverterDlg::AddCurrencyItems(const std::vector<std::u16string>& texts) {
  QStringList shown;
  shown.reserve(static_cast<qsizetype>(texts.size()));
  if (ui::NamesAsListed()) {
    for (const std::u16string& text : texts) shown.append(QString::fromStdU16String(text));
  } else {
    for (const std::u16string& text : texts) shown.append(ShownItem(text));
  }
  CComboBox::AddStrings({&CurrencyList(1), &CurrencyList(2), &CurrencyList(3)}, std::move(shown));
}

void CConverterDlg::SelectCurrency(int k, int p) { CurrencyList(k).SetCurSel(p); }

void CConverterDlg::SetCodeLabel(int k, const std::u16string& text) {
  CodeLabel(k).SetWindowText(text);
  // A reader hears the currency's name with its code: the list item's words
  // after the code, in the user's language.
  const std::u16string item = GetCurrencyText(k);
  const bool named = !text.empty() && item.size() > text.size() + 1 && item.compare(0, text.size(), text) == 0;
  if (QWidget* label = CodeLabel(k).widget()) {
    label->setAccessibleDescription(named ? QString::fromStdU16String(item.substr(text.size() + 1)) : QString());
  }
}
