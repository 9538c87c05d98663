// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>
#include <string>
#include <utility>

#include "conversion/CustomCurrencyCheck.h"
#include "platform/qt/CComboBox.h"
#include "platform/qt/CDialog.h"
#include "platform/qt/CEdit.h"
#include "platform/qt/CStatic.h"

// "Custom Currencies…": the user's own currencies, three slots of a name, a
// code and a rate per US dollar, in dialog 135. Picking a slot shows it; what
// is typed stays with its slot until OK, which checks every slot and keeps
// them all, or shows the first refusal at its field and stays open; Cancel
// and Escape leave the slots as they were. Under the rate, what a dollar and
// one unit of the currency are worth at it, as it is typed.
class CustomCurrenciesDlg : public CDialog {
  Q_DECLARE_TR_FUNCTIONS(CustomCurrenciesDlg)

 public:
  explicit CustomCurrenciesDlg(CWnd* parent);

  const MessageMap* GetMessageMap() const override;
  void BindControls() override;
  bool OnDialogInit() override;
  // Checks and stores the three slots; the dialog ends only when they are stored.
  void OnOK() override;

  // The slots as OK stored them.
  const CustomSlots& Kept() const { return m_kept; }

 private:
  void OnSlotChange();
  void OnFieldChange();
  void ShowSlot(int slot);
  void TakeTypedSlot();
  void ShowRateLines();
  // What a dollar and one unit of `code` are worth at `perDollar`.
  static std::pair<QString, QString> RateLines(double perDollar, const QString& code);
  static QString Shown(const std::u16string& number);
  // Widens the controls right of the labels, and on a desktop the window,
  // so that every rate line shows whole, within the screen
  // (CustomCurrenciesDlgLayout.cpp).
  void FitToTexts();
  int RateLinesNeed() const;
  void ClearProblem();
  void ShowProblem(CEdit& field, const std::u16string& message);
  std::u16string ProblemText(const CustomCheck& check, std::size_t slot) const;

  CComboBox m_slotList;
  CEdit m_name;
  CEdit m_code;
  CEdit m_rate;
  CStatic m_usdLine;
  CStatic m_codeLine;
  CStatic m_problem;
  // What each slot holds as typed, the rate in the field's form.
  std::array<TypedCustomCurrency, kCustomSlotCount> m_typed;
  int m_slot = 0;
  // Set while the dialog writes the fields itself.
  bool m_showing = false;
  CustomSlots m_kept;
};
