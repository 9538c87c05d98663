// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/module/ModuleCheck.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/files/DevicePath.h"
#include "platform/files/FileAccess.h"
#include "platform/files/ProgramLocation.h"
#include "platform/module/Sha256.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

std::string Failure(const std::string& path) { return path + ": " + std::strerror(errno); }

// The SHA-256 of the whole file, read in pieces.
std::string FileDigest(ReadableFile& file) {
  Sha256 digest;
  std::array<char, 64 * 1024> chunk{};
  for (;;) {
    const std::size_t got = file.Read(chunk.data(), chunk.size());
    digest.Update(chunk.data(), got);
    if (got < chunk.size()) return digest.FinishHex();
  }
}

// Why `status` (of `path`) lets someone other than root and `owner` change
// what is loaded, or "".
std::string OwnershipProblem(const std::string& path, const struct stat& status, uid_t owner) {
  if (status.st_uid != 0 && status.st_uid != owner) {
    return path + " belongs to user " + std::to_string(status.st_uid) + ", neither root nor the program's owner";
  }
  if ((status.st_mode & S_IWOTH) != 0) return path + " can be written by other users";
  return "";
}

std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

}  // namespace

std::string ModuleRefusal(const std::string& path, std::span<const BuiltModule> built, const std::string& topFolder,
                          uid_t owner) {
  int error = 0;
  auto file = ReadableFile::OpenNative(path, &error);
  if (!file) {
    if (error == kNotRegularFile) return path + " is not a regular file";
    errno = error;
    return Failure(path);
  }
  const std::string name = fs::path(path).filename().string();
  const auto record =
      std::find_if(built.begin(), built.end(), [&](const BuiltModule& module) { return module.fileName == name; });
  if (record == built.end()) return path + " is not a module of this program";
  // The size first: a file cut short is refused without reading it.
  if (file->Size() != record->size || FileDigest(*file) != record->sha256) {
    return path + " is not the module built with this program (its size or SHA-256 differs)";
  }

  // The file itself, then its folders upwards (their real names, so that a
  // link cannot hide a folder that others may write).
  const fs::path real = RealPath(path);
  struct stat status {};
  if (::stat(real.c_str(), &status) != 0) return Failure(real.string());
  if (std::string problem = OwnershipProblem(real.string(), status, owner); !problem.empty()) return problem;
  const fs::path top = RealPath(topFolder);
  for (fs::path folder = real.parent_path();; folder = folder.parent_path()) {
    if (::stat(folder.c_str(), &status) != 0) return Failure(folder.string());
    if (std::string problem = OwnershipProblem(folder.string(), status, owner); !problem.empty()) return problem;
    if (folder == top || folder == folder.root_path() || folder.parent_path() == folder) break;
  }
  return "";
}

std::string ProgramModuleRefusal(const std::string& path) {
  const std::string program = ExecutableFilePath();
  struct stat status {};
  // A program whose file cannot be looked at is owned by nobody but root.
  const uid_t owner = !program.empty() && ::stat(program.c_str(), &status) == 0 ? status.st_uid : 0;
  return ModuleRefusal(path, BuiltModules(), program.empty() ? "/" : FolderOf(program), owner);
}

}  // namespace platform
