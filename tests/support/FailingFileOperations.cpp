// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FailingFileOperations.h"

#include <algorithm>
#include <cerrno>

namespace testing_support {

// Passes file operations on to the real FileOperations, except for the one step chosen to fail,
// where Fail sets errno and returns -1 as a system call would. Only budget_ changes between calls:
// it counts down the bytes a failing write still lets through.
int FailingFileOperations::Fail() const {
  errno = error_;
  return -1;
}

int FailingFileOperations::CreateNew(const std::string& path, mode_t mode) {
  return step_ == Step::Create ? Fail() : FileOperations::CreateNew(path, mode);
}

ssize_t FailingFileOperations::Write(int fd, const char* data, std::size_t size) {
  if (step_ != Step::Write) return FileOperations::Write(fd, data, size);
  if (budget_ == 0) return Fail();
  // Three bytes at most, so the caller also meets short writes: with a budget of 5, a write of 10
  // bytes gives 3, then 2, then the error.
  const std::size_t part = std::min({size, budget_, std::size_t{3}});
  budget_ -= part;
  return FileOperations::Write(fd, data, part);
}

int FailingFileOperations::Sync(int fd) { return step_ == Step::Sync ? Fail() : FileOperations::Sync(fd); }

int FailingFileOperations::Close(int fd) {
  const int closed = FileOperations::Close(fd);  // the descriptor goes either way
  return step_ == Step::Close ? Fail() : closed;
}

int FailingFileOperations::Rename(const std::string& from, const std::string& to) {
  return step_ == Step::Rename ? Fail() : FileOperations::Rename(from, to);
}

int FailingFileOperations::SyncFolder(const std::string& path) {
  return step_ == Step::SyncFolder ? Fail() : FileOperations::SyncFolder(path);
}

}  // namespace testing_support
