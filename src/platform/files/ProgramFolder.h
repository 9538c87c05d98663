// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's folder is two places seen as one. What the program ships
// ("default.xml") is read from the installed folder, the folder of the running
// program, which a system-wide install does not let its users write. What the
// program writes into its folder ("currency.xml", "history.xml" and the
// "history-usd-*.json" days beside it) goes to the user's data
// folder instead, where reads of that name look first, and a delete removes
// the user's copy. The program above this layer keeps its single folder, so
// its start-up lists, its last-update line and its update agree in every
// install. Paths outside the installed folder (a data folder the user chose)
// are used as they are named.

#include <optional>
#include <string>

namespace platform {

// $XDG_DATA_HOME/tarvelo (~/.local/share/tarvelo when unset); none without a
// home folder, and then the installed folder is used as it is.
std::optional<std::string> UserDataFolder();

// The Linux path that reading `nativePath` uses: the user's copy of a written
// file of the installed folder when there is one, else the path itself.
std::string ReadPathOf(const std::string& nativePath);

// The Linux path that writing or deleting `nativePath` uses: the user's copy
// for a written file of the installed folder, else the path itself.
std::string WritePathOf(const std::string& nativePath);

// WritePathOf, after making the user's data folder (mode 0700) when the path
// lies in it. A folder that cannot be made fails the write that follows.
std::string PrepareWritePath(const std::string& nativePath);

}  // namespace platform
