// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "conversion/ConverterView.h"
#include "platform/qt/CComboBox.h"
#include "platform/qt/CDialog.h"
#include "platform/qt/CEdit.h"
#include "platform/qt/CGroupBox.h"
#include "platform/qt/CStatic.h"
#include "ui/AutomaticUpdate.h"
#include "ui/layout/FittedLayout.h"
#include "ui/search/CurrencySearch.h"
#include "update/CRateUpdater.h"
#include "update/RateUpdateUi.h"

// The program's only window: three amount fields side by side with the code
// of their currency above them, three currency lists below, the date of the
// rates (and their age, once they are old) at the bottom, and the menu bar
// with "Menu" (Update, Update Automatically, History, Custom Currencies,
// About) and "Exit". It
// starts the data as it opens, keeps the conversion going through the
// control events and saves the selections and the amount as it closes.
//
// The window holds the rate update of "Update" and "History" as a member,
// which reaches the window only through RateUpdateUi and ConverterView; its
// automatic update (ui/AutomaticUpdate.h) fetches old
// rates anew in the background. Column k (1, 2, 3) is amount field k, currency list k and
// code label k; the conversion code reaches them through ConverterView.
class CConverterDlg : public CDialog, public ConverterView, public RateUpdateUi, public ui::AutomaticUpdateView {
  Q_DECLARE_TR_FUNCTIONS(CConverterDlg)

 public:
  // `services` are the rate update's; tests replace its pauses and file
  // operations.
  explicit CConverterDlg(RateUpdateServices services = {});
  ~CConverterDlg() override;

  const MessageMap* GetMessageMap() const override;
  void BindControls() override;
  // Always false, so the platform puts the focus on no control.
  bool OnDialogInit() override;

  // The current list could not be loaded: removes it and offers a download.
  void PromptLoadFailure();
  // What the rate update and the automatic update ask of the window.
  void ShowLastUpdate() override;
  const std::u16string& ListDate() const override { return m_listDate; }
  bool ShowsRates() const override;
  void ShowQuietUpdate() override;
  const ui::AutomaticUpdate& AutoUpdate() const { return m_autoUpdate; }
  // Command 1009: the version, the author and the web site.
  void ShowAbout();

  void OnDialogDestroy();
  void OnSystemSettingChange(UINT flags, const char16_t* section);
  void OnDialogResize(UINT type, int width, int height);
  // Stretches the lists and group boxes to the client width and shares it
  // among the amount fields, from the rectangles captured as the dialog
  // opened (one field a row where a third would cut an amount; see
  // ui/layout/FittedLayout.h), and keeps the window large enough for it.
  // Runs again whenever the width changes. Before that capture there is
  // nothing to work from, and it does nothing.
  void LayoutControls();

  std::u16string GetAmountText(int k) override;
  bool AmountPasted(int k) override;
  void SetAmountText(int k, const std::u16string& text) override;
  void MarkAmountInvalid(int k, bool invalid) override;
  void PlaceAmountCaret(int k, std::size_t p) override;
  int GetCurrencySelection(int k) override;
  std::u16string GetCurrencyText(int k) override;
  void ClearCurrencyList(int k) override;
  void AddCurrencyItems(const std::vector<std::u16string>& texts) override;
  void SelectCurrency(int k, int p) override;
  void SetCodeLabel(int k, const std::u16string& text) override;

  // What the rate update asks of the window.
  int MessageBox(const std::u16string& text, UINT style) override;
  void ShowFailure(const std::u16string& text, const std::u16string& detail) override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
  void EndDialogCancel() override;
  ConverterView& CurrencyView() override { return *this; }
  // The window's wait: the update's progress window is modal to this dialog.
  platform::BlockingWait& Waiting() override;

 private:
  // Command 1002, "Update": the rate update.
  void OnUpdateCommand();
  // Command 1011, "Update Automatically": turns the automatic update on or off.
  void OnAutoUpdateCommand();
  // Command 1010, "History": the chart of the chosen currencies over the
  // last 90 days, in a window of its own.
  void OnHistoryCommand();
  // Command 1014, "Custom Currencies…": the user's own currencies.
  void OnCustomCurrenciesCommand();
  void OnUpdateAmount1();
  void OnUpdateAmount2();
  void OnUpdateAmount3();
  // Enter, or the focus leaving a changed amount field: a calculation there
  // gives way to its result.
  void OnAmountEditFinished1();
  void OnAmountEditFinished2();
  void OnAmountEditFinished3();
  void OnSelChangeCurrency1();
  void OnSelChangeCurrency2();
  void OnSelChangeCurrency3();

  // Initialisation steps.
  // `items`: the texts the lists were filled with, in table order.
  void RestoreSelectionsAndAmount(const std::vector<std::u16string>& items);
  void CreateSoftKeys();
  void CaptureTemplateRects();
  // On a desktop: the window as wide as the fields need side by side and as
  // tall as the controls reach, within the screen's available area.
  void OpenAtFittingSize();
  // The narrowest amount field that shows every amount whole.
  int AmountFieldNeed();
  void SetCodeLabelsFromLists();
  // Shutdown: the selections and the amount into the settings values.
  void StoreSelectionsAndAmount();

  // Writes the engine's `text` into amount field k in the locale's form,
  // with digit groups when `grouped` (a converted amount, not the one typed).
  void ShowAmount(int k, const std::u16string& text, bool grouped);

  CEdit& AmountEdit(int k);
  CComboBox& CurrencyList(int k);
  CStatic& CodeLabel(int k);

  // First: made before and destroyed after every other member, the
  // automatic update among them, which uses it.
  CRateUpdater m_updater;
  CStatic m_codeLabel3;
  CStatic m_codeLabel2;
  CStatic m_codeLabel1;
  CGroupBox m_currencyGroup;
  CGroupBox m_conversionGroup;
  CEdit m_amountEdit3;
  CEdit m_amountEdit2;
  CEdit m_amountEdit1;
  CComboBox m_currencyList3;
  CComboBox m_currencyList2;
  CComboBox m_currencyList1;
  std::int32_t m_nScreenWidth = 0;
  std::int32_t m_nScreenHeight = 0;
  ui::TemplateRects m_templateRects{};
  // The last-update line's, captured with them.
  RECT m_lastUpdateRect{};
  // The client height the last layout's controls reach down to.
  int m_contentBottom = 0;
  // Whether m_templateRects hold the opening layout yet.
  bool m_bTemplateCaptured = false;
  HICON m_hAppIcon = nullptr;
  // What typing into an open currency list finds; one for the three lists,
  // which hold the same items.
  ui::CurrencySearch m_currencySearch;
  // Whether amount field k was last written with digit groups; its groups
  // are read away with them.
  std::array<bool, 3> m_amountGrouped{};
  // The current list's date as the last-update line was last made from it.
  std::u16string m_listDate;
  // Made at the first update of this run of the window, gone with it.
  std::unique_ptr<platform::BlockingWait> m_wait;
  // The column the user last typed into or picked for.
  int m_nSourceColumn = 1;
  // Last: it ends its background fetch before anything it uses goes.
  ui::AutomaticUpdate m_autoUpdate{*this, m_updater};
};
