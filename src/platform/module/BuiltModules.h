// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The modules built with this program, as the build recorded them after
// linking them (cmake/RecordModules.cmake writes the definition). A module
// is loaded only when its file is exactly the one recorded here; the install
// and the package copy the modules byte for byte, so the record holds there
// too.

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

struct BuiltModule {
  std::string_view fileName;  // "tarvelo-http.so"
  std::uint64_t size = 0;
  std::string_view sha256;  // 64 lower-case hexadecimal digits
};

std::span<const BuiltModule> BuiltModules();

}  // namespace platform
