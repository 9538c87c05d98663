// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/files/DevicePath.h"
#include "platform/files/ProgramFolder.h"

namespace platform {

// Looks up, opens, reads and deletes files. Calls that take a device path convert it to a Linux
// path, then let ReadPathOf or WritePathOf swap in the user's copy where one applies; calls on
// native paths use them as given. A ReadableFile owns its descriptor, which a move hands on,
// leaving -1 behind so that it is closed once.
bool PathExists(std::u16string_view devicePath) {
  struct stat st {};
  return ::stat(ReadPathOf(ToNativePath(devicePath)).c_str(), &st) == 0;
}

std::optional<std::chrono::system_clock::time_point> ModificationTime(const std::string& nativePath, int* error) {
  struct stat st {};
  if (::stat(nativePath.c_str(), &st) != 0) {
    if (error != nullptr) *error = errno;
    return std::nullopt;
  }
  if (error != nullptr) *error = 0;
  using Clock = std::chrono::system_clock;
  return Clock::time_point{std::chrono::duration_cast<Clock::duration>(std::chrono::seconds{st.st_mtim.tv_sec} +
                                                                       std::chrono::nanoseconds{st.st_mtim.tv_nsec})};
}

std::optional<FileStamp> StampOf(const std::string& nativePath) {
  struct stat st {};
  if (::stat(nativePath.c_str(), &st) != 0) return std::nullopt;
  // Widened before multiplying, so the product is 64-bit: 2 s and 5 ns give 2000000005.
  const auto ns = [](const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; };
  return FileStamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                   static_cast<std::uint64_t>(st.st_size), ns(st.st_ctim), ns(st.st_mtim)};
}

std::optional<ReadableFile> ReadableFile::Open(std::u16string_view devicePath) {
  return OpenNative(ReadPathOf(ToNativePath(devicePath)));
}

std::optional<ReadableFile> ReadableFile::OpenNative(const std::string& nativePath, int* error) {
  int ignored = 0;
  int& why = error != nullptr ? *error : ignored;
  // O_NOCTTY: a terminal device at the name must not become ours.
  const int fd = ::open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    why = errno;
    return std::nullopt;
  }
  // Owns the descriptor from here on, so the early returns below close it.
  ReadableFile file(fd);
  struct stat st {};
  // Asks the open descriptor, not the path, so the file judged is the one that will be read.
  if (::fstat(fd, &st) != 0) {
    why = errno;
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    why = kNotRegularFile;
    return std::nullopt;
  }
  why = 0;
  return file;
}

ReadableFile::ReadableFile(ReadableFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

ReadableFile& ReadableFile::operator=(ReadableFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

ReadableFile::~ReadableFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::uint64_t ReadableFile::Size() const {
  struct stat st {};
  // A failed status also gives 0, so 0 does not prove the file empty.
  if (::fstat(fd_, &st) != 0 || st.st_size < 0) return 0;
  return static_cast<std::uint64_t>(st.st_size);
}

std::size_t ReadableFile::Read(char* buffer, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(fd_, buffer + done, count - done);
    // A signal came before any byte did; the same read is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

void RemoveFile(std::u16string_view devicePath) {
  // For a written file of the installed folder this names the user's copy even when there is none:
  // the call then throws ENOENT, and the installed file stays.
  if (::unlink(WritePathOf(ToNativePath(devicePath)).c_str()) != 0) throw CFileException{errno};
}

}  // namespace platform
