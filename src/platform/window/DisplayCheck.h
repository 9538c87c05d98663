// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// How Qt is to reach a window system from this environment, decided before
// Qt starts, since a platform plugin that cannot start aborts the process.
struct DisplayChoice {
  // The plugin list to start Qt with ("wayland;xcb"), for an environment that
  // names none; nothing when Qt's own choice from QT_QPA_PLATFORM stands.
  std::optional<std::string> platform;
  // Why no window system can be reached: no plugin of the list, or none that
  // Qt would pick, is installed and has its display server (DISPLAY for X11,
  // WAYLAND_DISPLAY for Wayland).
  std::optional<std::string> problem;
};

// `getenv` reads a variable (null when unset); `installed` tells whether Qt
// has the platform plugin of that name ("xcb", "wayland", "offscreen").
DisplayChoice ChooseDisplay(const std::function<const char*(const char*)>& getenv,
                            const std::function<bool(std::string_view)>& installed);

}  // namespace platform
