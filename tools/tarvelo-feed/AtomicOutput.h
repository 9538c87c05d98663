// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace feed {

// Writes every byte to an open file descriptor; throws FeedError naming
// `what` when the descriptor refuses one.
void WriteAllBytes(int fd, std::string_view bytes, const std::string& what);

// Replaces the file at `path` with `bytes` so that the path always names
// either the old file or the complete new one (platform/files/
// AtomicFileWriter.h); a symbolic link is followed and stays. On any failure
// `path` is left as it was and a FeedError tells why. The new file gets the
// usual permissions of a new file (0666 less the umask), so a web server can
// read it.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace feed
