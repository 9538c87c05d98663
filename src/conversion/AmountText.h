// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The clean-up of an amount field's text. Digits are "0" to "9" only and the
// decimal point is "." only, whatever the user's locale.

inline bool IsAmountDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

struct NormalisedAmount {
  std::u16string text;  // only digits and at most one "."; a leading "." gets a "0" in front
  bool removedAny;      // at least one character of the input was dropped
};

// Drops every character that is neither a digit nor ".", keeps the first "."
// where it stands and drops the later ones, then puts "0" in front of a "."
// that has become the first character.
NormalisedAmount NormaliseAmount(std::u16string_view text);
