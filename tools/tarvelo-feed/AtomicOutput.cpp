// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtomicOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "feed/FeedError.h"

namespace feed {

namespace {

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string ErrnoText() { return std::strerror(errno); }

mode_t NewFileMode() {
  // umask can only be read by setting it; the tool is single-threaded.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// The temporary file: created by mkstemp, removed again unless Commit
// renamed it into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target) : target_(target) {
    const auto slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::string folder = FolderOf(target);
    std::string pattern = (folder == "/" ? "" : folder) + "/." + name + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    fd_ = ::mkstemp(buffer.data());
    if (fd_ < 0) throw FeedError(target + ": cannot create a file in " + folder + ": " + ErrnoText());
    path_ = buffer.data();
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(path_.c_str());
  }

  void Write(std::string_view bytes) {
    if (::fchmod(fd_, NewFileMode()) != 0) Fail("cannot set the permissions");
    WriteAllBytes(fd_, bytes, target_);
    if (::fsync(fd_) != 0) Fail("cannot flush");
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail("cannot close");
  }

  void Commit() {
    if (::rename(path_.c_str(), target_.c_str()) != 0) Fail("cannot replace");
    committed_ = true;
    // The rename itself becomes durable with the folder; failing here no
    // longer loses anything, so the result is not examined.
    const int folder = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
      ::fsync(folder);
      ::close(folder);
    }
  }

 private:
  [[noreturn]] void Fail(const char* step) const { throw FeedError(target_ + ": " + step + ": " + ErrnoText()); }

  std::string target_;
  std::string path_;
  int fd_ = -1;
  bool committed_ = false;
};

// The file that the rename must replace. A rename replaces whatever has the
// name, so a device, a pipe or a folder there is refused (as root, "-o
// /dev/full" would otherwise swap the device for a plain file), and a
// symbolic link is followed, so the link stays and its target gets the list.
std::string ReplaceableTarget(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return path;
    throw FeedError(path + ": " + ErrnoText());
  }
  if (!S_ISREG(status.st_mode)) throw FeedError(path + ": exists and is not a regular file");
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
  if (!resolved) throw FeedError(path + ": " + ErrnoText());
  return resolved.get();
}

}  // namespace

void WriteAllBytes(int fd, std::string_view bytes, const std::string& what) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw FeedError(what + ": cannot write: " + ErrnoText());
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty() || path.back() == '/') throw FeedError("\"" + path + "\" names no file to write");
  TemporaryFile file(ReplaceableTarget(path));
  file.Write(bytes);
  file.Commit();
}

}  // namespace feed
