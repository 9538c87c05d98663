// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/HiveLocation.h"

#include "platform/files/BaseFolders.h"

namespace platform {

// Builds the hive's path from the configuration folder and takes the waits from the installed
// services, afresh on each call.
std::optional<std::string> RegistryHivePath() {
  const auto configHome = XdgBaseFolder("XDG_CONFIG_HOME", ".config");
  if (!configHome) return std::nullopt;
  return *configHome + "/tarvelo/registry.sqlite3";
}

RegistryWaits CurrentRegistryWaits() { return InstalledServices().registryWaits; }

}  // namespace platform
