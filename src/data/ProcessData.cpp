// SPDX-License-Identifier: GPL-3.0-or-later
// The process-wide data. The priorities fix the order of construction across
// files: the application object (priority 1001, in the program) first, then the
// currency table, then the AppGlobals strings; destruction runs in reverse.
#include "data/ProcessData.h"

#include "data/AppGlobals.h"
#include "data/CurrencyTable.h"
#include "data/CustomCurrencies.h"
#include "data/HistoryWindowSize.h"
#include "data/RecentCurrencies.h"
#include "data/SettingsStore.h"

CCurrencyTable g_currencyTable __attribute__((init_priority(1002)));
AppGlobals g_appGlobals __attribute__((init_priority(1003)));

void ResetProcessData() {
  g_currencyTable.Clear();
  g_appGlobals = AppGlobals();
  g_settingsStore = SettingsStoreState();
  g_historyWindowSize = HistoryWindowSizeState();
  g_customCurrencies = CustomCurrencyState();
  g_recentCurrencies = RecentCurrencyState();
}
