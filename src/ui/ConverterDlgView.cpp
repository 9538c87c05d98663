// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion code's view of the dialog, on its controls: column k is
// amount field k, currency list k and code label k.
#include <climits>

#include "ui/CConverterDlg.h"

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

std::u16string CConverterDlg::GetAmountText(int k) { return AmountEdit(k).GetWindowText(); }

void CConverterDlg::SetAmountText(int k, const std::u16string& text) {
  AmountEdit(k).MarkInvalid(false);
  AmountEdit(k).SetWindowText(text);
}

void CConverterDlg::MarkAmountInvalid(int k, bool invalid) { AmountEdit(k).MarkInvalid(invalid); }

void CConverterDlg::PlaceAmountCaret(int k, std::size_t p) {
  const int position = p > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(p);
  AmountEdit(k).SetSel(position, position);
  AmountEdit(k).ScrollCaret();
}

int CConverterDlg::GetCurrencySelection(int k) { return CurrencyList(k).GetCurSel(); }

std::u16string CConverterDlg::GetCurrencyText(int k) { return CurrencyList(k).GetWindowText(); }

void CConverterDlg::ClearCurrencyList(int k) { CurrencyList(k).ResetContent(); }

void CConverterDlg::AddCurrencyItems(const std::vector<std::u16string>& texts) {
  CComboBox::AddStrings({&CurrencyList(1), &CurrencyList(2), &CurrencyList(3)}, texts);
}

void CConverterDlg::SelectCurrency(int k, int p) { CurrencyList(k).SetCurSel(p); }

void CConverterDlg::SetCodeLabel(int k, const std::u16string& text) { CodeLabel(k).SetWindowText(text); }
