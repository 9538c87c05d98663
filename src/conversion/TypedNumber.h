// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

// A number typed into a field that takes what an amount field takes: a plain
// number ("1450.5"), one written as in a price ("1.450,50", "ARS 1,450.50";
// WrittenAmount.h) or a small calculation ("1000/0.69"; AmountCalculation.h).
// `text` is in the engine's form (the locale's decimal comma already read as
// "." where the text has no "."). Nothing for an empty text, for an
// incomplete or invalid calculation, and for a text with anything else in it
// ("12abc"): a field that keeps a value does not guess what was meant.
std::optional<double> ReadTypedNumber(std::u16string_view text, bool decimalComma);
