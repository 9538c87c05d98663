// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The temporary files through which a file is replaced: hidden names beside
// the target, ".NAME.new-PID-RANDOM", and the clean-up of those that a killed
// writer left behind.
//
// The random part (16 hex digits from the kernel) makes the names
// unpredictable, so that nobody sharing the folder can take them in advance;
// the pid tells a later writer whether the file's writer still runs.

#include <string>

#include "platform/files/FileOperations.h"

namespace platform {

// A fresh name for a temporary file beside `target` (a native path).
std::string NewTemporaryName(const std::string& target);

// Removes, from the target's folder, the temporary files of this naming that
// belong to the current user and whose writer no longer runs or that are
// older than a day. Also recognises ".NAME.new-PID-N-N", the naming of
// earlier versions. Nothing else is touched; failures are ignored.
void RemoveStaleTemporaries(const std::string& target, FileOperations& operations);

}  // namespace platform
