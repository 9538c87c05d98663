// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/AtomicFileWriter.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

#include "platform/files/DevicePath.h"
#include "platform/files/ProgramFolder.h"

namespace platform {

namespace {

constexpr mode_t kFileMode = 0644;
constexpr int kNameAttempts = 100;

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A hidden name beside the target that no other writer of this process uses;
// O_EXCL settles races with other processes.
std::string TemporaryName(const std::string& target, int attempt) {
  static std::atomic<unsigned> serial{0};
  const auto slash = target.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  return folder + "." + name + ".new-" + std::to_string(::getpid()) + "-" +
         std::to_string(serial.fetch_add(1)) + "-" + std::to_string(attempt);
}

bool WriteAll(FileOperations& operations, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = operations.Write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

bool ReplaceFileContents(std::u16string_view devicePath, std::string_view bytes,
                         FileOperations& operations) {
  const std::string target = PrepareWritePath(ToNativePath(devicePath));
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
    temporary = TemporaryName(target, attempt);
    fd = operations.CreateNew(temporary, kFileMode);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;

  bool stored = WriteAll(operations, fd, bytes) && operations.Sync(fd) == 0;
  // A close can report a write that failed late (a full disk on NFS).
  stored = operations.Close(fd) == 0 && stored;
  stored = stored && operations.Rename(temporary, target) == 0;
  if (!stored) {
    operations.Remove(temporary);
    return false;
  }
  // The new content is in place whatever this says; a folder that cannot be
  // flushed (some file systems refuse) only leaves the rename less durable.
  operations.SyncFolder(FolderOf(target));
  return true;
}

}  // namespace platform
