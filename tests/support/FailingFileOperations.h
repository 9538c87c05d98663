// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

#include "platform/files/FileOperations.h"

namespace testing_support {

// The system's file operations, except that one step fails with `error`: a
// read-only folder (Create, EACCES), a full disk (Write, ENOSPC), a failed
// rename (Rename, EXDEV) and so on; with None nothing fails. A failing write
// first lets `bytesBeforeFailure` bytes through, a few at a time.
class FailingFileOperations : public platform::FileOperations {
 public:
  enum class Step { None, Create, Write, Sync, Close, Rename, SyncFolder };

  explicit FailingFileOperations(Step step = Step::None, int error = 0, std::size_t bytesBeforeFailure = 0)
      : step_(step), error_(error), budget_(bytesBeforeFailure) {}

  int CreateNew(const std::string& path, mode_t mode) override;
  ssize_t Write(int fd, const char* data, std::size_t size) override;
  int Sync(int fd) override;
  int Close(int fd) override;
  int Rename(const std::string& from, const std::string& to) override;
  int SyncFolder(const std::string& path) override;

 private:
  int Fail() const;

  Step step_;
  int error_;
  std::size_t budget_;
};

}  // namespace testing_support
