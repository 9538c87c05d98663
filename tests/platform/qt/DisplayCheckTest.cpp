// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/DisplayCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Runs the display check over a table of environments. Each case passes a lookup function instead
// of reading the real environment, so the result does not depend on the display settings of the
// machine running the tests. The check returns an optional message: no value means the chosen
// platform can open a display, and in the failing cases the message is one fixed text.
TEST(DisplayCheck, aPluginThatNeedsAnAbsentDisplayServerIsReported) {
  const struct {
    const char* platform;  // QT_QPA_PLATFORM, null when unset
    const char* display;
    const char* wayland;
    bool reachable;
  } cases[] = {
      {nullptr, nullptr, nullptr, false},
      {nullptr, "", "", false},
      {nullptr, ":0", nullptr, true},
      {nullptr, nullptr, "wayland-0", true},
      {"", nullptr, nullptr, false},
      {"xcb", nullptr, "wayland-0", false},
      {"xcb", ":1", nullptr, true},
      {"xcb:nograb", ":1", nullptr, true},
      {"wayland", ":0", nullptr, false},
      {"wayland-egl", nullptr, "wayland-1", true},
      {"wayland;xcb", ":0", nullptr, true},
      {"wayland;xcb", nullptr, nullptr, false},
      {"offscreen", nullptr, nullptr, true},
      {"minimal", nullptr, nullptr, true},
  };
  for (const auto& c : cases) {
    // The lookup uses operator[], which inserts a null pointer for a name not listed here, so such
    // a name also reads as unset.
    std::map<std::string, const char*> env{
        {"QT_QPA_PLATFORM", c.platform}, {"DISPLAY", c.display}, {"WAYLAND_DISPLAY", c.wayland}};
    const auto problem = platform::DisplayProblem([&env](const char* name) { return env[name]; });
    EXPECT_EQ(!problem.has_value(), c.reachable)
        << (c.platform ? c.platform : "(unset)") << " DISPLAY=" << (c.display ? c.display : "(unset)")
        << " WAYLAND_DISPLAY=" << (c.wayland ? c.wayland : "(unset)");
    if (problem) {
      EXPECT_EQ(*problem, "cannot open a display (set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen)");
    }
  }
}

}  // namespace
