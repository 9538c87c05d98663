// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string_view>

// The two helpers through which every rate and amount text becomes a number.

// A new narrow copy of the text in the default code page: length + 1 bytes,
// the last one zero. A character without a one-byte form becomes '?'.
std::unique_ptr<char[]> WideToNarrow(std::u16string_view text);

// The number that the text begins with, read as the C runtime's atof reads it
// in the "C" locale: white space, an optional sign, digits with an optional
// '.' and fraction, an optional exponent. Hexadecimal, "inf" and "nan" are not
// numbers here; such text gives the value of its leading decimal part (0 when
// none). Never reports an error.
double StringToDouble(std::u16string_view text);
