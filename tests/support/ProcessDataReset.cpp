// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ProcessDataReset.h"

#include "data/AppGlobals.h"
#include "data/CurrencyTable.h"

namespace testing_support {

void ResetProcessData() {
  g_currencyTable.Clear();
  g_appGlobals = AppGlobals();
}

}  // namespace testing_support
