// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "feed/FeedError.h"

namespace feed {

namespace {

class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::string ReadAllBytes(int fd, std::size_t limit, const std::string& what) {
  std::string bytes;
  std::array<char, 64 * 1024> chunk{};
  for (;;) {
    const ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      throw FeedError(what + ": cannot read: " + std::strerror(errno));
    }
    if (got == 0) return bytes;
    if (bytes.size() + static_cast<std::size_t>(got) > limit) {
      throw FeedError(what + ": larger than the " + std::to_string(limit) + " bytes that this tool reads");
    }
    bytes.append(chunk.data(), static_cast<std::size_t>(got));
  }
}

std::string ReadFileBytes(const std::string& path, std::size_t limit) {
  const OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.fd() < 0) throw FeedError(path + ": cannot open: " + std::strerror(errno));
  struct stat status {};
  if (::fstat(file.fd(), &status) == 0 && S_ISDIR(status.st_mode)) throw FeedError(path + ": is a folder");
  return ReadAllBytes(file.fd(), limit, path);
}

}  // namespace feed
