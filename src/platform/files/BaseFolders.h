// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A folder of the XDG base directory rules as a Linux path: the value of the
// environment variable `variable` (XDG_CONFIG_HOME, XDG_DATA_HOME) when it is
// absolute, else `homeRelative` (".config", ".local/share") under $HOME, or
// under the account's home folder for programs started without HOME. None
// when no home folder can be found.
std::optional<std::string> XdgBaseFolder(const char* variable, std::string_view homeRelative);

// Makes the folder and every missing one above it, mode 0700 as the XDG base
// directory rules ask. True when the folder is there afterwards.
bool MakeFolders(const std::string& folder);

}  // namespace platform
