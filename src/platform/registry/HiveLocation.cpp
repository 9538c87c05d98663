// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/HiveLocation.h"

#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

std::atomic<long long> g_readingWaitMs{RegistryWaits{}.reading.count()};
std::atomic<long long> g_writingWaitMs{RegistryWaits{}.writing.count()};

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

// The home folder from the password database, for programs started without
// HOME.
std::optional<std::string> AccountHome() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
      found == nullptr || !IsAbsolute(found->pw_dir)) {
    return std::nullopt;
  }
  return std::string(found->pw_dir);
}

}  // namespace

std::optional<std::string> RegistryHivePath() {
  std::string configHome;
  // A relative XDG_CONFIG_HOME is invalid and ignored, as the XDG base
  // directory rules ask.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); IsAbsolute(xdg)) {
    configHome = xdg;
  } else if (const char* home = std::getenv("HOME"); IsAbsolute(home)) {
    configHome = std::string(home) + "/.config";
  } else if (auto account = AccountHome()) {
    configHome = *account + "/.config";
  } else {
    return std::nullopt;
  }
  return configHome + "/tarvelo/registry.sqlite3";
}

RegistryWaits CurrentRegistryWaits() {
  return {std::chrono::milliseconds(g_readingWaitMs.load()),
          std::chrono::milliseconds(g_writingWaitMs.load())};
}

void SetRegistryWaits(RegistryWaits waits) {
  g_readingWaitMs = waits.reading.count();
  g_writingWaitMs = waits.writing.count();
}

}  // namespace platform
