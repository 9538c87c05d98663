// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace platform {

// Starts the program argv[0], found on PATH, with exactly these arguments
// (no shell sees them) and returns at once; a thread of its own collects the
// child when it ends. False when the program could not be started.
bool SpawnDetached(const std::vector<std::string>& argv);

}  // namespace platform
