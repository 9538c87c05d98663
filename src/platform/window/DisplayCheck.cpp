// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/DisplayCheck.h"

#include <array>

namespace platform {

namespace {

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

bool IsWayland(std::string_view plugin) { return plugin.substr(0, 7) == "wayland"; }

constexpr const char* kNoDisplay =
    "cannot open a display (set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen)";
constexpr const char* kNoWaylandPlugin =
    "cannot open a display: Qt's Wayland plugin is not installed (Debian package qt6-wayland); "
    "set DISPLAY, or QT_QPA_PLATFORM=offscreen";
constexpr const char* kNamedWaylandMissing =
    "cannot open a display: QT_QPA_PLATFORM names Wayland, but Qt's Wayland plugin is not installed "
    "(Debian package qt6-wayland); install it";
constexpr const char* kOrX11Too = ", or let Qt fall back to X11: QT_QPA_PLATFORM='wayland;xcb'";

}  // namespace

DisplayChoice ChooseDisplay(const std::function<const char*(const char*)>& getenv,
                            const std::function<bool(std::string_view)>& installed) {
  const bool x11 = IsSet(getenv("DISPLAY"));
  const bool wayland = IsSet(getenv("WAYLAND_DISPLAY"));
  const auto usable = [&](std::string_view plugin) {
    if (plugin.empty() || !installed(plugin)) return false;
    if (plugin == "xcb") return x11;
    if (IsWayland(plugin)) return wayland;
    return true;  // offscreen, minimal, vnc, eglfs, linuxfb: no display server needed
  };
  // A Wayland server without the plugin to reach it is worth naming.
  const auto failure = [&](bool waylandWanted) {
    return DisplayChoice{std::nullopt, std::string(waylandWanted && wayland && !installed("wayland") ? kNoWaylandPlugin
                                                                                                     : kNoDisplay)};
  };

  const char* requested = getenv("QT_QPA_PLATFORM");
  if (!IsSet(requested)) {
    // As Qt chooses: Wayland first in a Wayland session (except GNOME's,
    // where Qt keeps to X11), X11 first otherwise; either falls back to the
    // other. Only what can start is listed, so Qt never meets a plugin that
    // aborts it.
    const char* session = getenv("XDG_SESSION_TYPE");
    const char* desktop = getenv("XDG_CURRENT_DESKTOP");
    const bool gnome = IsSet(desktop) && std::string_view(desktop).find("GNOME") != std::string_view::npos;
    const bool waylandFirst = (IsSet(session) && std::string_view(session) == "wayland" && !gnome) || !x11;
    const std::array<std::string_view, 2> order = waylandFirst ? std::array<std::string_view, 2>{"wayland", "xcb"}
                                                               : std::array<std::string_view, 2>{"xcb", "wayland"};
    std::string list;
    for (const std::string_view plugin : order) {
      if (!usable(plugin)) continue;
      if (!list.empty()) list += ';';
      list += plugin;
    }
    if (list.empty()) return failure(true);
    return {list, std::nullopt};
  }

  // "wayland;xcb" lists fallbacks, "xcb:arg" gives a plugin options: Qt tries
  // each in turn, and any that can start will do.
  bool waylandWanted = false;
  bool waylandMissing = false;
  std::string_view entries(requested);
  while (!entries.empty()) {
    const std::string_view entry = entries.substr(0, entries.find(';'));
    entries.remove_prefix(entry.size() < entries.size() ? entry.size() + 1 : entries.size());
    const std::string_view plugin = entry.substr(0, entry.find(':'));
    if (usable(plugin)) return {};
    waylandWanted = waylandWanted || IsWayland(plugin);
    waylandMissing = waylandMissing || (IsWayland(plugin) && !installed(plugin));
  }
  // A platform the user named is the one Qt must use, as every other Qt
  // program of the session does: no quiet fall back to X11, but the reason,
  // once there is a display to open at all.
  if (waylandMissing && (x11 || wayland)) {
    return {std::nullopt, std::string(kNamedWaylandMissing) + (x11 && installed("xcb") ? kOrX11Too : "")};
  }
  return failure(waylandWanted);
}

}  // namespace platform
