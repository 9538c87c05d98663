// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/ProgramLocation.h"

#include <unistd.h>

#include <vector>

#include "platform/types/PlatformServices.h"

namespace platform {

// Finds the running program's file through /proc/self/exe; only ProgramFilePath lets a path named
// in the installed services go first.
std::string ExecutableFilePath() {
  for (std::size_t room = 256; room <= (1u << 20); room *= 2) {
    std::vector<char> buffer(room);
    const ssize_t got = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (got < 0) return {};
    // readlink cuts a long target silently, so a full buffer counts as cut and is doubled.
    if (static_cast<std::size_t>(got) < buffer.size()) return std::string(buffer.data(), static_cast<std::size_t>(got));
  }
  return {};
}

std::string ProgramFilePath() {
  if (const auto& named = InstalledServices().programPath) return *named;
  return ExecutableFilePath();
}

}  // namespace platform
