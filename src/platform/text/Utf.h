// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Conversions between the program's UTF-16 text and the UTF-8 that Linux
// uses for paths, environment variables and command arguments. Invalid input
// (a lone surrogate, a bad UTF-8 sequence) becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

}  // namespace platform
