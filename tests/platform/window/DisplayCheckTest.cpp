// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/DisplayCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// Tables what ChooseDisplay decides from the environment and the installed Qt platform plugins.
// Both reach it as callables, so the tests need no real display or plugin and leave the process
// environment alone. The answer has two optional parts, a platform list for Qt and a problem line
// to print; when both are empty, the user's own QT_QPA_PLATFORM stands. The problem lines are
// compared whole, so a change of wording has to be made here too.
const std::string kNoDisplay = "cannot open a display (set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen)";
// Expected when QT_QPA_PLATFORM is unset, only a Wayland display is there and its plugin is
// missing.
const std::string kNoWaylandPlugin =
    "cannot open a display: Qt's Wayland plugin is not installed (Debian package qt6-wayland); "
    "set DISPLAY, or QT_QPA_PLATFORM=offscreen";
// Expected when QT_QPA_PLATFORM itself names Wayland and a display of either sort is set. With no
// display at all the general line comes instead.
const std::string kNamedWaylandMissing =
    "cannot open a display: QT_QPA_PLATFORM names Wayland, but Qt's Wayland plugin is not installed "
    "(Debian package qt6-wayland); install it";
// Added only when DISPLAY is set and xcb is installed. With offscreen as the sole plugin the hint
// is left out, since X11 could not start either.
const std::string kOrX11Too = ", or let Qt fall back to X11: QT_QPA_PLATFORM='wayland;xcb'";
const std::set<std::string> kAll = {"xcb", "wayland", "wayland-egl", "offscreen", "minimal"};
// Lacks wayland-egl as well as wayland, so naming either one meets a missing plugin.
const std::set<std::string> kNoWayland = {"xcb", "offscreen", "minimal"};

TEST(DisplayCheck, startsOnlyAPluginThatIsInstalledAndHasItsDisplayServer) {
  // An empty variable counts as unset. In a list such as wayland;xcb one usable entry is enough,
  // and what follows a colon, as in xcb:nograb, is not part of the plugin's name. The offscreen
  // and minimal rows pass without a display.
  const struct {
    const char* platform;  // QT_QPA_PLATFORM, null when unset
    const char* display;
    const char* wayland;
    const char* session;  // XDG_SESSION_TYPE
    std::set<std::string> installed;
    std::optional<std::string> chosen;   // the list given to Qt
    std::optional<std::string> problem;  // or the line printed
  } cases[] = {
      {nullptr, nullptr, nullptr, nullptr, kAll, std::nullopt, kNoDisplay},
      {nullptr, "", "", nullptr, kAll, std::nullopt, kNoDisplay},
      {nullptr, ":0", nullptr, nullptr, kAll, "xcb", std::nullopt},
      {nullptr, nullptr, "wayland-0", nullptr, kAll, "wayland", std::nullopt},
      {nullptr, ":0", "wayland-0", "x11", kAll, "xcb;wayland", std::nullopt},
      {nullptr, ":0", "wayland-0", "wayland", kAll, "wayland;xcb", std::nullopt},
      // Without the Wayland plugin: X11 when there is one, else the program's own line.
      {nullptr, ":0", "wayland-0", "wayland", kNoWayland, "xcb", std::nullopt},
      {nullptr, nullptr, "wayland-0", "wayland", kNoWayland, std::nullopt, kNoWaylandPlugin},
      {nullptr, ":0", nullptr, nullptr, {"offscreen"}, std::nullopt, kNoDisplay},
      {"", nullptr, nullptr, nullptr, kAll, std::nullopt, kNoDisplay},
      {"xcb", nullptr, "wayland-0", nullptr, kAll, std::nullopt, kNoDisplay},
      {"xcb", ":1", nullptr, nullptr, kAll, std::nullopt, std::nullopt},
      {"xcb:nograb", ":1", nullptr, nullptr, kAll, std::nullopt, std::nullopt},
      {"wayland", ":0", nullptr, nullptr, kAll, std::nullopt, kNoDisplay},
      // A named Wayland without its plugin: the plugin is the reason, X11 or not.
      {"wayland", nullptr, "wayland-0", nullptr, kNoWayland, std::nullopt, kNamedWaylandMissing},
      {"wayland", ":0", nullptr, nullptr, kNoWayland, std::nullopt, kNamedWaylandMissing + kOrX11Too},
      {"wayland", ":0", "wayland-0", nullptr, kNoWayland, std::nullopt, kNamedWaylandMissing + kOrX11Too},
      {"wayland-egl", ":0", nullptr, nullptr, kNoWayland, std::nullopt, kNamedWaylandMissing + kOrX11Too},
      {"wayland", ":0", nullptr, nullptr, {"offscreen"}, std::nullopt, kNamedWaylandMissing},
      {"wayland", nullptr, nullptr, nullptr, kNoWayland, std::nullopt, kNoDisplay},
      {"wayland-egl", nullptr, "wayland-1", nullptr, kAll, std::nullopt, std::nullopt},
      {"wayland;xcb", ":0", nullptr, nullptr, kAll, std::nullopt, std::nullopt},
      {"wayland;xcb", ":0", "wayland-0", nullptr, kNoWayland, std::nullopt, std::nullopt},
      {"wayland;xcb", nullptr, nullptr, nullptr, kAll, std::nullopt, kNoDisplay},
      {"offscreen", nullptr, nullptr, nullptr, kAll, std::nullopt, std::nullopt},
      {"minimal", nullptr, nullptr, nullptr, kAll, std::nullopt, std::nullopt},
      {"vnc", nullptr, nullptr, nullptr, kAll, std::nullopt, kNoDisplay},
  };
  for (const auto& c : cases) {
    // A null cell stands for an unset variable. The desktop is KDE so that the session type alone
    // decides the order when both displays are set; GNOME has its own test below.
    std::map<std::string, const char*> env{{"QT_QPA_PLATFORM", c.platform},
                                           {"DISPLAY", c.display},
                                           {"WAYLAND_DISPLAY", c.wayland},
                                           {"XDG_SESSION_TYPE", c.session},
                                           {"XDG_CURRENT_DESKTOP", "KDE"}};
    // env is captured by reference because operator[] may insert: a name not in the map yields a
    // null pointer, which again means unset.
    const auto choice =
        platform::ChooseDisplay([&env](const char* name) { return env[name]; },
                                [&c](std::string_view plugin) { return c.installed.contains(std::string(plugin)); });
    // Null pointers are replaced before they reach std::string, which must not be built from one.
    // The plugin count tells the sets apart: 5, 3 or 1.
    const std::string name =
        std::string(c.platform ? c.platform : "(unset)") + " DISPLAY=" + (c.display ? c.display : "(unset)") +
        " WAYLAND_DISPLAY=" + (c.wayland ? c.wayland : "(unset)") + " plugins=" + std::to_string(c.installed.size());
    EXPECT_EQ(choice.platform, c.chosen) << name;
    EXPECT_EQ(choice.problem, c.problem) << name;
  }
}

// GNOME's Wayland session runs Qt programs on X11 unless told otherwise.
TEST(DisplayCheck, aGnomeWaylandSessionKeepsToX11First) {
  // With KDE these same values give wayland;xcb. GNOME is only a part of the desktop value here,
  // so comparing the whole value with GNOME would miss it.
  std::map<std::string, const char*> env{{"DISPLAY", ":0"},
                                         {"WAYLAND_DISPLAY", "wayland-0"},
                                         {"XDG_SESSION_TYPE", "wayland"},
                                         {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}};
  const auto choice =
      platform::ChooseDisplay([&env](const char* name) { return env[name]; }, [](std::string_view) { return true; });
  EXPECT_EQ(choice.platform, "xcb;wayland");
}

}  // namespace
