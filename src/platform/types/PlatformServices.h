// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The set of platform services the process runs with: one member per service
// that a test may replace. A null member (or an unset value) stands for the
// real service, so that a default set is the program's own. Each service's
// entry point (ConnMgr*, the desktop effects, the framework ports, the program's
// path, the registry's waits, the HTTP client's loader) reads the installed
// set on every call.
//
// A set is installed for a scope with ServicesScope (data/ServicesScope.h);
// nothing else installs one.

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <utility>

namespace platform {

class ConnectionManager;  // platform/connection/ConnectionManager.h
class ShellLauncher;      // platform/shell/ShellExecute.h
class ScreenMetrics;      // platform/window/ScreenMetrics.h
class MessageBoxPort;     // platform/window/MessageBoxPort.h
class TextCatalogue;      // platform/text/ShownText.h

// How long a registry operation waits for another program's lock before it
// gives up. Reading waits as long as writing: a read given up too soon starts
// the program without its settings.
struct RegistryWaits {
  std::chrono::milliseconds reading{5000};
  std::chrono::milliseconds writing{5000};
};

struct PlatformServices {
  ConnectionManager* connectionManager = nullptr;  // the ConnMgr functions; called from several threads
  ShellLauncher* shellLauncher = nullptr;          // the desktop effects
  ScreenMetrics* screenMetrics = nullptr;          // the screen's size and density
  MessageBoxPort* messageBoxes = nullptr;          // the message boxes
  // The shown texts in the user's language; null leaves them in English
  // (the program names the one over its Qt catalogues).
  const TextCatalogue* textCatalogue = nullptr;
  // The program's file as a Linux path instead of /proc/self/exe; an empty
  // path stands for one that cannot be obtained.
  std::optional<std::string> programPath;
  RegistryWaits registryWaits;
  // The HTTP client module's file instead of the one beside the program.
  std::optional<std::string> httpModulePath;
  // How long the HTTP client module stays loaded after the last download
  // that used it: the downloads of one command or update come close together
  // and need not load and check it again each.
  std::chrono::milliseconds httpModuleGrace{5000};
  // The history window module's file instead of the one beside the program.
  std::optional<std::string> historyModulePath;
  // The rate file readers' module instead of the one beside the program.
  std::optional<std::string> readersModulePath;
  // iso-codes' territory list (iso_3166-1.json) instead of the system's.
  std::optional<std::string> territoryNamesPath;
  // The day the clock is taken to show, instead of the machine's local date.
  std::optional<std::chrono::sys_days> today;

  // This set with one member changed: a fixture's set over the defaults,
  // or a double's over the set in force (InstalledServices().With(...)).
  template <typename Member, typename Value>
  PlatformServices With(Member PlatformServices::*member, Value&& value) const {
    PlatformServices changed = *this;
    changed.*member = std::forward<Value>(value);
    return changed;
  }
};

namespace detail {
// The installed set; null while none is, which reads as the default set.
// Written only by ServicesScope, before the threads that read it start.
inline std::atomic<const PlatformServices*> g_installedServices{nullptr};
}  // namespace detail

// The set in force: the innermost installed one, or the default set.
inline const PlatformServices& InstalledServices() {
  static const PlatformServices defaults;
  const PlatformServices* installed = detail::g_installedServices.load(std::memory_order_acquire);
  return installed != nullptr ? *installed : defaults;
}

}  // namespace platform
