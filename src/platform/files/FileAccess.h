// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// True when the path names an existing entry, a file or a folder.
bool PathExists(std::u16string_view devicePath);

// When the entry at a Linux path was last written, a link followed; none when
// it cannot be seen, and then `error` says why (an errno value, ENOENT for no
// entry at all).
std::optional<std::chrono::system_clock::time_point> ModificationTime(const std::string& nativePath,
                                                                      int* error = nullptr);

// What tells one version of a file from another without reading it: its
// device, inode, size and time of last change. A replaced file (a new inode)
// or one written in place (a new time) stamps differently.
struct FileStamp {
  std::uint64_t device = 0, inode = 0, size = 0;
  std::int64_t changedNs = 0, writtenNs = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the entry at a Linux path, a link followed; none when it
// cannot be seen.
std::optional<FileStamp> StampOf(const std::string& nativePath);

// Why ReadableFile::OpenNative refused a path: beside the errno values of
// open(2), this one for a folder, FIFO, socket or device.
inline constexpr int kNotRegularFile = -1;

// A regular file opened for reading; closed by its destructor. Anything else
// does not open: a folder (as on the device), and a FIFO, a socket or a
// device, which a broken disk or another user may leave at a file's name and
// whose reads could wait for ever. The open itself never waits (O_NONBLOCK:
// a FIFO without a writer would block it); a link is followed and its target
// judged.
class ReadableFile {
 public:
  static std::optional<ReadableFile> Open(std::u16string_view devicePath);
  // The same for a Linux path; `error` says why not: an errno value or
  // kNotRegularFile.
  static std::optional<ReadableFile> OpenNative(const std::string& nativePath, int* error = nullptr);

  ReadableFile(ReadableFile&& other) noexcept;
  ReadableFile& operator=(ReadableFile&& other) noexcept;
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;
  ~ReadableFile();

  // The size in bytes from the file's status.
  std::uint64_t Size() const;

  // Reads up to `count` bytes, retrying short reads; returns the number read,
  // less than `count` only at the end of the file or on an error.
  std::size_t Read(char* buffer, std::size_t count);

 private:
  explicit ReadableFile(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// Deletes a file. Failure (no such file, no access) is raised as
// CFileException, which callers that ignore it catch.
struct CFileException {
  int error = 0;  // errno
};
void RemoveFile(std::u16string_view devicePath);

}  // namespace platform
