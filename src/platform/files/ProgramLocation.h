// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace platform {

// The running program's file as a Linux path: the target of /proc/self/exe,
// however long, or the path a test named. Empty when it cannot be read.
std::string ProgramFilePath();

// Makes the program's path `nativePath` (a Linux path) instead of the real
// one; an empty path stands for one that cannot be obtained, and nullopt
// brings the real program back. For tests.
void SetProgramPathForTesting(std::optional<std::string> nativePath);

}  // namespace platform
