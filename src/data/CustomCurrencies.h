// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user's own currencies: three slots, each a code, a name and a rate in
// units per US dollar, that stand in the currency table after the rows of
// every list read (AppendCustomRows), so that they are picked, converted and
// kept as any other currency. A slot with all three empty is no currency.
//
// The settings store keeps them (SettingsStore.h) as the string values
// "Custom Currency 1" to "Custom Currency 3", each the code, a tab, the name,
// a tab and the rate written as a plain decimal number ("ARB\tArgentine
// peso\t1450.5"); an empty value is an empty slot. What is read is held to
// the same rules as what the user types: a value that breaks any of them
// reads as an empty slot.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t kCustomSlotCount = 3;
inline constexpr std::size_t kLongestCustomName = 40;

struct CustomCurrency {
  std::u16string code;
  std::u16string name;
  std::u16string rate;  // a plain decimal number: digits and at most one "."
  bool Empty() const { return code.empty() && name.empty() && rate.empty(); }
  friend bool operator==(const CustomCurrency&, const CustomCurrency&) = default;
};
using CustomSlots = std::array<CustomCurrency, kCustomSlotCount>;

struct CustomCurrencyState {
  CustomSlots held;
  // Whether the slots are what the store holds: false when it could not be
  // read, so that nothing is written over what it may hold.
  bool known = true;
};
// Put back by ResetProcessData.
extern CustomCurrencyState g_customCurrencies;

// Three characters, each a capital letter A to Z or a digit: the engine finds
// a currency by the first three characters of its item.
bool IsCustomCode(std::u16string_view code);

// One to kLongestCustomName characters, with no control character and not
// all blank, with no blank at either end.
bool IsCustomName(std::u16string_view name);

// The rate as the slots keep it: the shortest plain decimal text that reads
// back as `perDollar` ("1450.5", "0.0000001"); empty for a rate outside the
// band of plausible rates (RateRange.h).
std::u16string CustomRateText(double perDollar);

// A stored value as a slot: the empty slot for an empty value or for one
// that breaks a rule above.
CustomCurrency ReadStoredSlot(std::u16string_view value);
// The value that ReadStoredSlot reads back as `slot`.
std::u16string StoredSlot(const CustomCurrency& slot);

// Takes the user's own rows out of g_currencyTable and appends, after the
// list's rows, one for each filled slot whose code the list does not hold
// (a published currency is never hidden by one of the user's). Nothing when
// the table is empty: without a list there is nothing to convert against.
void AppendCustomRows();
