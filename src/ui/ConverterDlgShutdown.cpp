// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog's end: the selections and the amount go to the settings store,
// then every shared value is emptied.
#include <string>

#include "conversion/CurrencyItem.h"
#include "conversion/KeptAmount.h"
#include "data/AppGlobals.h"
#include "data/CurrencyTable.h"
#include "data/NumberText.h"
#include "data/SettingsStore.h"
#include "ui/CConverterDlg.h"

namespace {

// The positions saved for lists 1, 2 and 3 when they have no selection.
constexpr int kFallbackPosition[] = {112, 32, 96};

}  // namespace

void CConverterDlg::OnDialogDestroy() {
  // Before the data it would store into is saved and emptied.
  m_autoUpdate.Stop();
  if (!g_currencyTable.names().empty()) {
    StoreSelectionsAndAmount();
    SaveSettings();
  }
  ClearAtExit();
  m_wait.reset();  // its progress window goes with the window
  CDialog::OnDestroy();
}

void CConverterDlg::StoreSelectionsAndAmount() {
  auto& values = g_appGlobals.settingValues;
  for (int k = 1; k <= 3; ++k) {
    int position = CurrencyList(k).GetCurSel();
    if (position < 0) position = kFallbackPosition[k - 1];
    values[static_cast<std::size_t>(AppGlobals::Currency1 + k - 1)] = DecimalText(position);
    g_appGlobals.pickedCodes[static_cast<std::size_t>(k - 1)] = CurrencyItemCode(GetCurrencyText(k));
  }
  // The amount behind field 1 in full where its text is rounded: the next
  // start shows all three fields as they are now.
  const std::u16string kept = AmountToKeep(*this, 1);
  const std::u16string amount = kept.empty() || StringToDouble(kept) == 0 ? u"1" : kept;
  // The amount the run started with is still there: another one is the user's.
  if (amount != values[AppGlobals::Amount]) NoteChangedByUser(AppGlobals::Amount);
  values[AppGlobals::Amount] = amount;
}

void CConverterDlg::OnSystemSettingChange(UINT flags, const char16_t* section) {
  CDialog::OnSettingChange(flags, section);
}
