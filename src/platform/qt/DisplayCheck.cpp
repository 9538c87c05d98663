// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/DisplayCheck.h"

#include <string_view>

namespace platform {

namespace {

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

std::optional<std::string> DisplayProblem(const std::function<const char*(const char*)>& getenv) {
  const bool x11 = IsSet(getenv("DISPLAY"));
  const bool wayland = IsSet(getenv("WAYLAND_DISPLAY"));
  const char* requested = getenv("QT_QPA_PLATFORM");

  bool reachable = false;
  if (!IsSet(requested)) {
    reachable = x11 || wayland;
  } else {
    // "wayland;xcb" lists fallbacks, "xcb:arg" gives a plugin options: any
    // plugin of the list that can start will do.
    std::string_view list(requested);
    while (!reachable && !list.empty()) {
      const std::string_view entry = list.substr(0, list.find(';'));
      list.remove_prefix(entry.size() < list.size() ? entry.size() + 1 : list.size());
      const std::string_view plugin = entry.substr(0, entry.find(':'));
      if (plugin == "xcb") {
        reachable = x11;
      } else if (plugin.substr(0, 7) == "wayland") {
        reachable = wayland;
      } else {
        // offscreen, minimal, vnc, eglfs, linuxfb: no display server needed.
        reachable = !plugin.empty();
      }
    }
  }
  if (reachable) return std::nullopt;
  return std::string("cannot open a display (set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen)");
}

}  // namespace platform
