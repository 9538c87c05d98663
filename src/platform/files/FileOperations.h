// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The system calls through which a file is replaced, on native paths. Each
// returns what its POSIX call returns and leaves errno set on failure. The
// default forwards to the system; a test overrides one step to fail it.
class FileOperations {
 public:
  virtual ~FileOperations() = default;

  // Creates a file that must not exist yet (O_EXCL), open for writing.
  virtual int CreateNew(const std::string& path, mode_t mode);
  virtual ssize_t Write(int fd, const char* data, std::size_t size);
  virtual int Sync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const std::string& from, const std::string& to);
  virtual int Remove(const std::string& path);
  // Makes the folder's entries (a rename into it) durable.
  virtual int SyncFolder(const std::string& path);
};

// The operations as the system performs them.
FileOperations& SystemFileOperations();

// Writes every byte to `fd`, through interrupted and short writes; false with
// errno set when the descriptor refuses one.
bool WriteAll(FileOperations& operations, int fd, std::string_view bytes);

}  // namespace platform
