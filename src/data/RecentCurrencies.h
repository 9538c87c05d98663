// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The currencies the user picked last, newest first, at most
// kRecentCurrencyCount: what an open currency list shows above the whole list
// when nothing is typed. Kept beside the other settings as the string value
// "Recent Currencies", the codes joined by single spaces ("EUR JPY ARB"). A
// value that is damaged keeps the codes of the program's form that it holds
// and drops the rest. Read at the first call of a run, written as the
// dialog closes; failures are silent, as the store's are.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kRecentCurrencyCount = 5;

// The recent codes, newest first.
const std::vector<std::u16string>& RecentCurrencies();

// `code` was picked: it becomes the newest, once. A code that is not three
// capital letters or digits names no currency and is left out.
void NoteRecentCurrency(std::u16string_view code);

// Writes the recent codes when they changed during the run.
void SaveRecentCurrencies();

// The codes of a stored value, newest first: the value's words that are
// currency codes, each once, the first kRecentCurrencyCount of them.
std::vector<std::u16string> ReadRecentCodes(std::u16string_view value);

struct RecentCurrencyState {
  bool read = false;
  bool changed = false;
  std::vector<std::u16string> codes;
};
// Put back by ResetProcessData.
extern RecentCurrencyState g_recentCurrencies;
