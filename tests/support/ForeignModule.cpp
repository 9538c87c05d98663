// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ForeignModule.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace {

namespace fs = std::filesystem;

// Writes a file that bears a module's name but not its content. PlaceForeignModule reads the built
// module whole, then writes it cut short, with one bit changed, or replaced by another library.
// AllForeignModules and ForeignModuleName let a test run over the kinds and print them.
constexpr uid_t kNobody = 65534;

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteWhole(const std::string& path, const std::string& bytes) {
  // The temporary stream is flushed and closed at the end of this statement, before the mode is
  // set.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  ::chmod(path.c_str(), 0755);
}

}  // namespace

const std::vector<ForeignModule>& AllForeignModules() {
  static const std::vector<ForeignModule> all = {ForeignModule::Truncated, ForeignModule::OtherBuild,
                                                 ForeignModule::Planted};
  return all;
}

const char* ForeignModuleName(ForeignModule kind) {
  switch (kind) {
    case ForeignModule::Truncated: return "truncated";
    case ForeignModule::OtherBuild: return "otherBuild";
    case ForeignModule::Planted: return "planted";
  }
  return "unknown";
}

std::string PlaceForeignModule(ForeignModule kind, const std::string& builtModule, const std::string& folder) {
  const std::string modules = folder + "/modules";
  fs::create_directories(modules);
  std::string path = modules + "/" + fs::path(builtModule).filename().string();
  std::string bytes = ReadWhole(builtModule);
  switch (kind) {
    case ForeignModule::Truncated: WriteWhole(path, bytes.substr(0, bytes.size() / 3)); break;
    case ForeignModule::OtherBuild:
      // The size stays the same, so only a look at the content can tell this file from the built
      // one. The module must not be empty, or there is no byte to change.
      bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x01);
      WriteWhole(path, bytes);
      break;
    case ForeignModule::Planted:
      WriteWhole(path, ReadWhole(TARVELO_PLANTED_MODULE));
      ::chmod(modules.c_str(), 0777);
      // Only root may give files away; for other users the folder's open mode alone makes the
      // case.
      if (::geteuid() == 0) {
        (void)::chown(modules.c_str(), kNobody, kNobody);
        (void)::chown(path.c_str(), kNobody, kNobody);
      }
      break;
  }
  return path;
}

}  // namespace testing_support
