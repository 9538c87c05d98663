// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/BaseFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::optional<std::string> AccountHome() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf returns -1 when the system names no limit; 16384 bytes are used then.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // An account without an entry is reported as success with a null `found`, so both are tested.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      !IsAbsolute(found->pw_dir)) {
    return std::nullopt;
  }
  // pw_dir points into `buffer`, which ends with this function, hence the copy.
  return std::string(found->pw_dir);
}

}  // namespace

std::optional<std::string> XdgBaseFolder(const char* variable, std::string_view homeRelative) {
  // A relative value is invalid and ignored, as the XDG base directory rules
  // ask.
  if (const char* set = std::getenv(variable); IsAbsolute(set)) return std::string(set);
  std::optional<std::string> home;
  if (const char* variableHome = std::getenv("HOME"); IsAbsolute(variableHome)) {
    home = variableHome;
  } else {
    home = AccountHome();
  }
  if (!home) return std::nullopt;
  return *home + "/" + std::string(homeRelative);
}

bool MakeFolders(const std::string& folder) {
  // Starting at 1 passes over the root's slash. "/home/a/b" makes "/home", "/home/a" and, once
  // find returns npos, the whole path.
  for (std::size_t at = folder.find('/', 1);; at = folder.find('/', at + 1)) {
    const std::string part = folder.substr(0, at);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (at == std::string::npos) break;
  }
  struct stat st {};
  // EEXIST is accepted above even when a plain file has the name, so the last part is checked to
  // be a folder.
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace platform
