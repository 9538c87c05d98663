// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/ProgramLocation.h"

#include <unistd.h>

#include <mutex>
#include <vector>

namespace platform {

namespace {

std::mutex g_overrideMutex;
std::optional<std::string> g_programPathOverride;

std::string ReadExecutableLink() {
  for (std::size_t room = 256; room <= (1u << 20); room *= 2) {
    std::vector<char> buffer(room);
    const ssize_t got = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (got < 0) return {};
    if (static_cast<std::size_t>(got) < buffer.size()) return std::string(buffer.data(), static_cast<std::size_t>(got));
  }
  return {};
}

}  // namespace

std::string ProgramFilePath() {
  {
    std::lock_guard lock(g_overrideMutex);
    if (g_programPathOverride) return *g_programPathOverride;
  }
  return ReadExecutableLink();
}

void SetProgramPathForTesting(std::optional<std::string> nativePath) {
  std::lock_guard lock(g_overrideMutex);
  g_programPathOverride = std::move(nativePath);
}

}  // namespace platform
