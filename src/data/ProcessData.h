// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The process-wide data: the currency table (CurrencyTable.h), the shared
// strings (AppGlobals.h), the settings store's state (SettingsStore.h) and
// the history window's kept size (HistoryWindowSize.h).

// Puts the process-wide data back to its start-of-process values. The
// outermost ServicesScope does so when it begins and ends; a test that plays
// a second start of the program within one scope calls it directly.
void ResetProcessData();
