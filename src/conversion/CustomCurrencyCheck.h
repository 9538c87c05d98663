// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

#include "data/CustomCurrencies.h"

// What the user typed into one slot of the custom currencies, judged before
// it is kept: the slot's currency, or the first field (in the dialog's order:
// name, code, rate) that is refused and why.

struct TypedCustomCurrency {
  std::u16string name;
  std::u16string code;
  std::u16string rate;  // in the engine's form (TypedNumber.h)
};

enum class CustomProblem {
  None,
  NameForm,   // not 1 to kLongestCustomName characters, or a control character
  CodeForm,   // not three capital letters or digits
  CodeTaken,  // a currency of the list has the code
  CodeTwice,  // another slot has the code
  RateForm,   // no number, or an invalid calculation
  RateBand,   // a number outside the band of plausible rates
};

enum class CustomField { Name, Code, Rate };

struct CustomCheck {
  CustomProblem problem = CustomProblem::None;
  CustomField field = CustomField::Name;
  // CodeTaken: the table row of the list's currency; CodeTwice: the other slot.
  std::size_t other = 0;
  // With no problem: the slot as it is kept (empty when all three were empty).
  CustomCurrency slot;
};

// Slot `index` of `typed` against the list in g_currencyTable and the other
// slots. Blanks around the name and the code are dropped and the code's
// letters are made capitals, as the user means them.
CustomCheck CheckCustomCurrency(const std::array<TypedCustomCurrency, kCustomSlotCount>& typed, std::size_t index,
                                bool decimalComma);

// The code as the check reads it: without blanks around it, its ASCII
// letters made capitals.
std::u16string CustomCodeAsMeant(std::u16string_view typed);
