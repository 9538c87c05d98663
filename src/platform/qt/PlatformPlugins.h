// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace platform {

// Whether Qt has a platform plugin of this name ("xcb", "wayland"): one whose
// metadata lists it among its keys, in the folders Qt searches
// (QT_QPA_PLATFORM_PLUGIN_PATH, QT_PLUGIN_PATH, Qt's own plugin folder). The
// metadata is read without loading the plugin, before any Qt application
// exists.
bool PlatformPluginInstalled(std::string_view name);

}  // namespace platform
