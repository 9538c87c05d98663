// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace feed {

// The whole content of an open file descriptor, read until its end. Throws
// FeedError naming `what` when reading fails or the content grows past
// `limit` bytes (a pipe has no size to check in advance, so the limit is
// enforced while reading).
std::string ReadAllBytes(int fd, std::size_t limit, const std::string& what);

// The whole content of the regular file at `path`, opened without waiting. A
// FeedError when it cannot be opened, is not a regular file (a folder, a
// FIFO, a socket, a device, or a link to one) or is larger than `limit`.
std::string ReadFileBytes(const std::string& path, std::size_t limit);

}  // namespace feed
