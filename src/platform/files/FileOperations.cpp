// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/FileOperations.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

int FileOperations::CreateNew(const std::string& path, mode_t mode) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}

ssize_t FileOperations::Write(int fd, const char* data, std::size_t size) { return ::write(fd, data, size); }

int FileOperations::Sync(int fd) { return ::fsync(fd); }

int FileOperations::Close(int fd) { return ::close(fd); }

int FileOperations::Rename(const std::string& from, const std::string& to) {
  // An existing `to` is replaced in one step; both names must lie on the same file system.
  return std::rename(from.c_str(), to.c_str());
}

int FileOperations::Remove(const std::string& path) { return ::unlink(path.c_str()); }

int FileOperations::SyncFolder(const std::string& path) {
  // A rename changes the folder, not the file, so the folder needs its own fsync. O_DIRECTORY
  // refuses anything else at the path.
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  const int result = ::fsync(fd);
  ::close(fd);
  return result;
}

FileOperations& SystemFileOperations() {
  static FileOperations system;
  return system;
}

bool WriteAll(FileOperations& operations, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = operations.Write(fd, bytes.data(), bytes.size());
    // An interrupted call wrote nothing, so the same bytes are offered again.
    if (written < 0 && errno == EINTR) continue;
    // Zero counts as a refusal too; going on would loop without progress.
    if (written <= 0) return false;
    // After a short write only the rest is offered: of 10 bytes with 4 taken, the next call gets
    // 6.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace platform
