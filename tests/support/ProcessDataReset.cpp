// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ProcessDataReset.h"

#include "data/AppGlobals.h"
#include "data/CurrencyTable.h"
#include "data/SettingsStore.h"

namespace testing_support {

// Overwrites three globals with empty or freshly constructed values; objects that tests hold
// themselves are left alone.
void ResetProcessData() {
  g_currencyTable.Clear();
  g_appGlobals = AppGlobals();
  g_settingsStore = SettingsStoreState();
}

}  // namespace testing_support
