// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// Why no window system can be reached from this environment, or nothing when
// one may be: the platform plugin Qt would pick (QT_QPA_PLATFORM, else X11 or
// Wayland) needs DISPLAY or WAYLAND_DISPLAY. Checked before Qt starts, since a
// plugin that cannot connect aborts the process. `getenv` reads a variable
// (null when unset).
std::optional<std::string> DisplayProblem(const std::function<const char*(const char*)>& getenv);

}  // namespace platform
