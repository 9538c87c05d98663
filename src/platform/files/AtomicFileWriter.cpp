// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/AtomicFileWriter.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/files/DevicePath.h"
#include "platform/files/ExclusiveLock.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TemporaryFiles.h"

namespace platform {

namespace {

// open() takes the umask off, so a new file gets what the user's new files get.
constexpr mode_t kFileMode = 0666;
constexpr int kNameAttempts = 100;

// The file that the rename is to replace, under the link rule; a failed
// outcome when the name may not be replaced.
ReplaceOutcome TargetOf(const std::string& path, LinkRule links) {
  struct stat st {};
  const bool follow = links == LinkRule::FollowTheLink;
  if ((follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0) {
    // Nothing by that name (or a link that leads nowhere): the rename makes it.
    if (errno == ENOENT) return ReplaceOutcome{ReplaceStep::None, 0, path};
    return ReplaceOutcome{ReplaceStep::Inspect, errno, path};
  }
  if (!S_ISREG(st.st_mode) && !(S_ISLNK(st.st_mode) && !follow)) {
    return ReplaceOutcome{ReplaceStep::NotRegular, 0, path};
  }
  if (!follow) return ReplaceOutcome{ReplaceStep::None, 0, path};
  const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
  if (!resolved) return ReplaceOutcome{ReplaceStep::Inspect, errno, path};
  return ReplaceOutcome{ReplaceStep::None, 0, resolved.get()};
}

}  // namespace

ReplaceOutcome ReplaceNativeFile(const std::string& path, std::string_view bytes, LinkRule links,
                                 FileOperations& operations) {
  ReplaceOutcome outcome = TargetOf(path, links);
  if (outcome.failed != ReplaceStep::None) return outcome;
  const std::string& target = outcome.target;
  RemoveStaleTemporaries(target, operations);
  std::string temporary;
  int fd = -1;
  // A name taken meanwhile (O_EXCL) is passed over for another random one.
  for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
    temporary = NewTemporaryName(target);
    fd = operations.CreateNew(temporary, kFileMode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return ReplaceOutcome{ReplaceStep::Create, errno, target};

  ReplaceStep failed = ReplaceStep::None;
  if (!WriteAll(operations, fd, bytes)) {
    failed = ReplaceStep::Write;
  } else if (operations.Sync(fd) != 0) {
    failed = ReplaceStep::Sync;
  }
  int error = errno;
  // A close can report a write that failed late (a full disk on NFS).
  if (operations.Close(fd) != 0 && failed == ReplaceStep::None) {
    failed = ReplaceStep::Close;
    error = errno;
  }
  if (failed == ReplaceStep::None && operations.Rename(temporary, target) != 0) {
    failed = ReplaceStep::Rename;
    error = errno;
  }
  if (failed != ReplaceStep::None) {
    operations.Remove(temporary);
    return ReplaceOutcome{failed, error, target};
  }
  // The new content is in place whatever this says; a folder that cannot be
  // flushed (some file systems refuse) only leaves the rename less durable.
  operations.SyncFolder(FolderOf(target));
  return outcome;
}

std::string ReplaceFailure(const std::string& path, const ReplaceOutcome& outcome) {
  const std::string& target = outcome.target.empty() ? path : outcome.target;
  const std::string cause = std::strerror(outcome.error);
  switch (outcome.failed) {
    case ReplaceStep::None: return "";
    case ReplaceStep::Inspect: return path + ": " + cause;
    case ReplaceStep::NotRegular: return path + ": exists and is not a regular file";
    case ReplaceStep::Create: return target + ": cannot create a file in " + FolderOf(target) + ": " + cause;
    case ReplaceStep::Write: return target + ": cannot write: " + cause;
    case ReplaceStep::Sync: return target + ": cannot flush: " + cause;
    case ReplaceStep::Close: return target + ": cannot close: " + cause;
    case ReplaceStep::Rename: return target + ": cannot replace: " + cause;
    case ReplaceStep::Busy: return target + ": another program was storing into its folder";
  }
  return target + ": " + cause;
}

ReplaceOutcome ReplaceProgramFile(std::u16string_view devicePath, std::string_view bytes, FileOperations& operations) {
  const std::string path = PrepareWritePath(ToNativePath(devicePath));
  // One program stores into a folder at a time: a window's update and one
  // run from a timer may end together. A folder where no lock can be made
  // is written unlocked, or fails as it would have.
  const std::size_t slash = path.find_last_of('/');
  const ExclusiveLock lock(slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1), kStoreLockWait,
                           ExclusiveLock::On::Folder);
  if (lock.busy()) return ReplaceOutcome{ReplaceStep::Busy, 0, path};
  ReplaceOutcome outcome = ReplaceNativeFile(path, bytes, LinkRule::ReplaceTheLink, operations);
  if (outcome.target.empty()) outcome.target = ToNativePath(devicePath);
  return outcome;
}

}  // namespace platform
