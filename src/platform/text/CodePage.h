// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The system's default 8-bit code page: Windows-1252, with the five bytes it
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) mapped to the C1 controls of
// the same value, so that every byte decodes and encodes back to itself.

// Decodes 8-bit text; decoding stops at the first zero byte.
std::u16string DecodeCodePage(std::string_view bytes);

// Encodes wide text; a character without a one-byte form becomes '?'. A zero
// character encodes as a zero byte.
std::string EncodeCodePage(std::u16string_view text);

// The single-character forms behind the two functions above.
char16_t DecodeCodePageByte(unsigned char byte);
char EncodeCodePageChar(char16_t ch);

// The 8-bit literals of the program, widened as the device widened them.
inline std::u16string Widen(std::string_view literal) { return DecodeCodePage(literal); }

}  // namespace platform
