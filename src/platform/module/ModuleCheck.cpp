// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/module/ModuleCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/files/DevicePath.h"
#include "platform/files/ProgramLocation.h"
#include "platform/module/Sha256.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

std::string Failure(const std::string& path, int error) { return path + ": " + std::strerror(error); }

// The SHA-256 of the whole open file, read from its start in pieces; none
// when it cannot be read, or cannot be digested (`problem` then says why).
std::optional<std::string> FileDigest(int fd, std::string& problem) {
  Sha256 digest;
  std::array<char, 64 * 1024> chunk{};
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(fd, chunk.data(), chunk.size(), at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) {
      std::optional<std::string> hex = digest.FinishHex();
      if (!hex) problem = digest.Problem();
      return hex;
    }
    digest.Update(chunk.data(), static_cast<std::size_t>(got));
    at += got;
  }
}

// Why `status` (of `path`) lets someone other than root and `owner` change
// what is loaded, or "".
std::string OwnershipProblem(const std::string& path, const struct stat& status, uid_t owner) {
  if (status.st_uid != 0 && status.st_uid != owner) {
    return path + " belongs to user " + std::to_string(status.st_uid) + ", neither root nor the program's owner";
  }
  if ((status.st_mode & S_IWOTH) != 0) return path + " can be written by other users";
  if ((status.st_mode & S_IWGRP) != 0 && status.st_gid != 0) {
    return path + " can be written by group " + std::to_string(status.st_gid);
  }
  return "";
}

// The top folder as named and as it really is: a walk ends at either.
struct Top {
  fs::path named;
  fs::path real;
};

// The folders from `folder` upwards to the top (or the root), each judged.
std::string FoldersProblem(fs::path folder, const Top& top, uid_t owner) {
  for (;; folder = folder.parent_path()) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) return Failure(folder.string(), errno);
    if (std::string problem = OwnershipProblem(folder.string(), status, owner); !problem.empty()) return problem;
    if (folder == top.named || folder == top.real || folder == folder.root_path() || folder.parent_path() == folder) {
      return "";
    }
  }
}

// The absolute path, its links left as they are and without a trailing '/'.
fs::path Absolute(const std::string& path) {
  fs::path normal = fs::absolute(path).lexically_normal();
  return normal.has_filename() ? normal : normal.parent_path();
}

// The folder a name lies in, its links left as they are, so that the folder
// holding a link is judged as well as the one it leads to.
fs::path FolderOfName(const std::string& path) { return Absolute(path).parent_path(); }

// The real name of what the descriptor holds open.
std::optional<fs::path> OpenedName(int fd) {
  std::error_code error;
  fs::path real = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
  if (error) return std::nullopt;
  return real;
}

fs::path RealFolder(const std::string& folder) {
  std::error_code error;
  fs::path real = fs::canonical(folder, error);
  return error ? fs::path(folder) : real;
}

}  // namespace

JudgedModule::JudgedModule(JudgedModule&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

JudgedModule& JudgedModule::operator=(JudgedModule&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

JudgedModule::~JudgedModule() {
  if (fd_ >= 0) ::close(fd_);
}

std::string JudgedModule::LoaderPath() const { return "/proc/self/fd/" + std::to_string(fd_); }

std::optional<JudgedModule> OpenJudgedModule(const std::string& path, std::span<const BuiltModule> built,
                                             const std::string& topFolder, uid_t owner, std::string& refusal) {
  // O_NONBLOCK: a FIFO at the name opens at once and is refused below
  // instead of waiting for a writer for ever. O_NOCTTY: a terminal there
  // must not become ours.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    refusal = Failure(path, errno);
    return std::nullopt;
  }
  JudgedModule module(fd);
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    refusal = Failure(path, errno);
    return std::nullopt;
  }
  if (!S_ISREG(status.st_mode)) {
    refusal = path + " is not a regular file";
    return std::nullopt;
  }
  const std::string name = fs::path(path).filename().string();
  const auto record =
      std::find_if(built.begin(), built.end(), [&](const BuiltModule& one) { return one.fileName == name; });
  if (record == built.end()) {
    refusal = path + " is not a module of this program";
    return std::nullopt;
  }
  // The size first: a file cut short is refused without reading it.
  std::string digestProblem;
  if (static_cast<std::uint64_t>(status.st_size) != record->size || FileDigest(fd, digestProblem) != record->sha256) {
    refusal = digestProblem.empty() ? path + " is not the module built with this program (its size or SHA-256 differs)"
                                    : path + " cannot be checked: " + digestProblem;
    return std::nullopt;
  }
  if (refusal = OwnershipProblem(path, status, owner); !refusal.empty()) return std::nullopt;

  const Top top{Absolute(topFolder), RealFolder(topFolder)};
  // Where the name lies, and where the file it led to lies: either folder,
  // writable by another, could have put a different file there.
  const fs::path nameFolder = RealFolder(FolderOfName(path).string());
  if (refusal = FoldersProblem(FolderOfName(path), top, owner); !refusal.empty()) return std::nullopt;
  if (refusal = FoldersProblem(nameFolder, top, owner); !refusal.empty()) return std::nullopt;
  const std::optional<fs::path> opened = OpenedName(fd);
  if (!opened) {
    refusal = Failure(path, errno);
    return std::nullopt;
  }
  if (refusal = FoldersProblem(opened->parent_path(), top, owner); !refusal.empty()) return std::nullopt;
  return module;
}

std::string ModuleRefusal(const std::string& path, std::span<const BuiltModule> built, const std::string& topFolder,
                          uid_t owner) {
  std::string refusal;
  (void)OpenJudgedModule(path, built, topFolder, owner, refusal);
  return refusal;
}

ModuleJudge ProgramModuleJudge() {
  const std::string program = ExecutableFilePath();
  struct stat status {};
  // A program whose file cannot be looked at is owned by nobody but root.
  const uid_t owner = !program.empty() && ::stat(program.c_str(), &status) == 0 ? status.st_uid : 0;
  return {BuiltModules(), program.empty() ? "/" : FolderOf(program), owner};
}

}  // namespace platform
