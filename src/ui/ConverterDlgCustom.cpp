// SPDX-License-Identifier: GPL-3.0-or-later
// "Custom Currencies…": the user's own currencies, edited in their dialog and
// put in the lists beside the list's currencies.
#include "conversion/ConversionTriggers.h"
#include "data/CustomCurrencies.h"
#include "data/SettingsStore.h"
#include "ui/CConverterDlg.h"
#include "ui/CustomCurrenciesDlg.h"

void CConverterDlg::OnCustomCurrenciesCommand() {
  // Slots that could not be read as the program started are read now, so
  // that nothing the store holds is written over unseen.
  if (!g_customCurrencies.known && !ReloadCustomCurrencies()) {
    MessageBox(
        tr("Your currencies cannot be read now: the settings are in use. Try again in a moment.").toStdU16String(),
        MB_OK);
    return;
  }
  CustomCurrenciesDlg dialog(this);
  if (dialog.DoModal() != IDOK || !ShowsRates()) return;
  AppendCustomRows();
  // A new currency sorts in among the others: each list stays on its own.
  RefreshCurrencyLists(*this, m_nSourceColumn);
  ShowLastUpdate();
}
