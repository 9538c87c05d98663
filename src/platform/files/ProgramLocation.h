// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// The running program's file as a Linux path: the target of /proc/self/exe,
// however long, or the installed services' programPath when a test named
// one. Empty when it cannot be read.
std::string ProgramFilePath();

// The file the process runs, /proc/self/exe's target whatever the installed
// services say: where the program's modules lie. Empty when it cannot be read.
std::string ExecutableFilePath();

}  // namespace platform
