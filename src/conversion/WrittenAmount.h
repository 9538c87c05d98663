// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Amounts as people write them in prices and invoices: "$1,000", "€ 99.90",
// "99.90 EUR", "1.234,50", "1 234,50", "1'234.50". Typing a plain number is
// not this: such a text keeps the field's own clean-up (AmountText.h).

// A space: the plain one, or the no-break, narrow no-break and thin ones that
// formatted numbers carry.
bool IsAmountSpace(char16_t c);

// Whether c groups digits: a space or an apostrophe (straight or typographic).
bool IsDigitGroupingMark(char16_t c);

// The digits of a written number with its separators read: grouping marks
// go; where both "." and "," stand, the kind that comes last is the decimal
// mark and the other kind groups; a "," alone is the decimal mark with
// `decimalComma` or beside other grouping marks, and groups otherwise. The
// result holds digits and "." only (a later "." is left for the clean-up).
std::u16string ReadNumberSeparators(std::u16string_view number, bool decimalComma);

// The clean amount ("1234.50") of a text written as an amount: a number with
// currency signs, a currency code or words around it, or grouped (grouping
// marks between its digits, or both "." and ","). Nothing for any other
// text, for which the field's own clean-up holds: a plain number, a letter
// stuck to a number ("a1", "5x5", "1e3"), or anything else around it.
std::optional<std::u16string> ReadWrittenAmount(std::u16string_view text, bool decimalComma);
