// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// The running program's file as a Linux path: the target of /proc/self/exe,
// however long, or the installed services' programPath when a test named
// one. Empty when it cannot be read.
std::string ProgramFilePath();

}  // namespace platform
