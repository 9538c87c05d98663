// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/ProgramFolder.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

#include "platform/files/BaseFolders.h"
#include "platform/files/ProgramLocation.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// The files that the program writes into its own folder: these, and the
// currency API's days kept beside the history ("history-usd-YYYY-MM-DD.json").
// Everything else there is shipped with it.
constexpr std::array<std::string_view, 2> kWrittenNames = {"currency.xml", "history.xml"};

bool IsWrittenName(std::string_view name) {
  if (std::find(kWrittenNames.begin(), kWrittenNames.end(), name) != kWrittenNames.end()) return true;
  return name.starts_with("history-usd-") && name.ends_with(".json");
}

fs::path WithoutTrailingSlash(const fs::path& folder) {
  fs::path normal = folder.lexically_normal();
  if (!normal.has_filename() && normal.has_parent_path() && normal != normal.root_path()) {
    normal = normal.parent_path();
  }
  return normal;
}

bool IsInstalledFolder(const fs::path& folder) {
  const std::string program = ProgramFilePath();
  if (program.empty()) return false;
  const fs::path installed = fs::path(program).parent_path();
  if (WithoutTrailingSlash(folder) == WithoutTrailingSlash(installed)) return true;
  // The same folder under another name: a link, a relative path.
  std::error_code error;
  return fs::equivalent(folder, installed, error);
}

// The user's copy of a written file of the installed folder, if the path
// names one.
std::optional<std::string> UserCopyOf(const std::string& nativePath) {
  const fs::path path(nativePath);
  const std::string name = path.filename().string();
  if (!IsWrittenName(name)) return std::nullopt;
  if (!IsInstalledFolder(path.parent_path().empty() ? fs::path(".") : path.parent_path())) return std::nullopt;
  auto folder = UserDataFolder();
  if (!folder) return std::nullopt;
  return *folder + "/" + name;
}

}  // namespace

std::optional<std::string> UserDataFolder() {
  auto base = XdgBaseFolder("XDG_DATA_HOME", ".local/share");
  if (!base) return std::nullopt;
  return *base + "/tarvelo";
}

std::string ReadPathOf(const std::string& nativePath) {
  const auto copy = UserCopyOf(nativePath);
  struct stat st {};
  if (copy && ::stat(copy->c_str(), &st) == 0) return *copy;
  return nativePath;
}

std::string WritePathOf(const std::string& nativePath) { return UserCopyOf(nativePath).value_or(nativePath); }

std::string PrepareWritePath(const std::string& nativePath) {
  const auto copy = UserCopyOf(nativePath);
  if (!copy) return nativePath;
  MakeFolders(fs::path(*copy).parent_path().string());
  return *copy;
}

}  // namespace platform
