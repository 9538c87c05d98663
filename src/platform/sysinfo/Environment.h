// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace platform {

// The value of the process's environment variable `name`; none when it is
// unset or empty, as a shell's ${NAME:-default} reads it.
std::optional<std::string> EnvironmentVariable(const char* name);

}  // namespace platform
