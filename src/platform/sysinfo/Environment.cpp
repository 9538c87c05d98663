// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sysinfo/Environment.h"

#include <cstdlib>

namespace platform {

// Returns a copy of the value, because a later change to the environment may invalidate getenv's
// pointer.
std::optional<std::string> EnvironmentVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

}  // namespace platform
