// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/HiveLocation.h"

#include <atomic>

#include "platform/files/BaseFolders.h"

namespace platform {

namespace {

std::atomic<long long> g_readingWaitMs{RegistryWaits{}.reading.count()};
std::atomic<long long> g_writingWaitMs{RegistryWaits{}.writing.count()};

}  // namespace

std::optional<std::string> RegistryHivePath() {
  const auto configHome = XdgBaseFolder("XDG_CONFIG_HOME", ".config");
  if (!configHome) return std::nullopt;
  return *configHome + "/tarvelo/registry.sqlite3";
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
