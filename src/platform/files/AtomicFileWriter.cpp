// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/AtomicFileWriter.h"

#include <cerrno>
#include <string>

#include "platform/files/DevicePath.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TemporaryFiles.h"

namespace platform {

namespace {

constexpr mode_t kFileMode = 0644;
constexpr int kNameAttempts = 100;

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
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

StoreResult ReplaceFileContents(std::u16string_view devicePath, std::string_view bytes,
                                FileOperations& operations) {
  const std::string target = PrepareWritePath(ToNativePath(devicePath));
  RemoveStaleTemporaries(target, operations);
  std::string temporary;
  int fd = -1;
  // A name taken meanwhile (O_EXCL) is passed over for another random one.
  for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
    temporary = NewTemporaryName(target);
    fd = operations.CreateNew(temporary, kFileMode);
    if (fd < 0 && errno != EEXIST) return StoreResult::NotCreated;
  }
  if (fd < 0) return StoreResult::NotCreated;

  bool stored = WriteAll(operations, fd, bytes) && operations.Sync(fd) == 0;
  // A close can report a write that failed late (a full disk on NFS).
  stored = operations.Close(fd) == 0 && stored;
  stored = stored && operations.Rename(temporary, target) == 0;
  if (!stored) {
    operations.Remove(temporary);
    return StoreResult::Failed;
  }
  // The new content is in place whatever this says; a folder that cannot be
  // flushed (some file systems refuse) only leaves the rename less durable.
  operations.SyncFolder(FolderOf(target));
  return StoreResult::Stored;
}

}  // namespace platform
