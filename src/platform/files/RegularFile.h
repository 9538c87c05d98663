// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// The whole of the regular file at the Linux path `path`, when it is one of
// at most `largest` bytes. Opened without blocking, so that a FIFO or a
// device in its place cannot hold the interface thread: anything but a
// regular file, like a missing or unreadable one, gives nothing.
std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t largest);

}  // namespace platform
