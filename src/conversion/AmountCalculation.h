// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

// A small calculation typed into an amount field: numbers (written as
// WrittenAmount.h reads them, without signs or words), + − × ÷ (also * and /),
// parentheses, and a "%" after a value, which takes that share of the value
// before it ("200+10%" is 220, "200*10%" is 20) or, first, a hundredth.

// Whether the text is meant as a calculation: it is made of numbers,
// operators, parentheses, "%" and spaces only, and has a parenthesis or an
// operator after a number. A sign before the first number ("-3") is not one.
bool IsCalculation(std::u16string_view text);

// The value of a complete calculation; nothing when it is incomplete ("2*",
// "(3"), malformed, divides by zero, nests too deep, or comes out negative or
// not finite (a field holds no such amount).
std::optional<double> EvaluateCalculation(std::u16string_view text, bool decimalComma);
