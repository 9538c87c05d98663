// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/FileBytes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "feed/FeedError.h"
#include "platform/files/FileAccess.h"

namespace feed {

// Loads a whole input into memory under a byte limit, from an open descriptor or from a path. The
// descriptor reader learns the size only as chunks arrive, so it counts as it goes and leaves the
// descriptor open; the path reader asks for the size first and reads once.
std::string ReadAllBytes(int fd, std::size_t limit, const std::string& what) {
  std::string bytes;
  std::array<char, 64 * 1024> chunk{};
  for (;;) {
    const ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0) {
      // A signal came before any byte was read, so nothing is lost by trying again.
      if (errno == EINTR) continue;
      throw FeedError(what + ": cannot read: " + std::strerror(errno));
    }
    if (got == 0) return bytes;
    // Tested before the append, so the buffer never holds more than the limit; exactly the limit
    // passes.
    if (bytes.size() + static_cast<std::size_t>(got) > limit) {
      throw FeedError(what + ": larger than the " + std::to_string(limit) + " bytes that this tool reads");
    }
    bytes.append(chunk.data(), static_cast<std::size_t>(got));
  }
}

std::string ReadFileBytes(const std::string& path, std::size_t limit) {
  int error = 0;
  auto file = platform::ReadableFile::OpenNative(path, &error);
  if (!file) {
    if (error != platform::kNotRegularFile) throw FeedError(path + ": cannot open: " + std::strerror(error));
    struct stat status {};
    // Serves only the wording: if stat fails, the general message is used.
    const bool folder = ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
    throw FeedError(path + (folder ? ": is a folder" : ": is not a regular file (a FIFO, a socket or a device)"));
  }
  // Judged by the size before anything is read: a sparse file claims any size.
  if (file->Size() > limit) {
    throw FeedError(path + ": larger than the " + std::to_string(limit) + " bytes that this tool reads");
  }
  std::string bytes(static_cast<std::size_t>(file->Size()), '\0');
  // Cuts the zero filler when fewer bytes came than the size promised.
  bytes.resize(file->Read(bytes.data(), bytes.size()));
  return bytes;
}

}  // namespace feed
