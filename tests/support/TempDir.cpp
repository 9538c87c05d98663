// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/files/DevicePath.h"

namespace testing_support {

// Makes a uniquely named folder with mkdtemp, reads and writes files in it as raw bytes, and
// deletes the tree when the object goes. Failing to create the folder or to write a file throws,
// while the cleanup passes over errors. The two free functions list a folder's names and load a
// fixture, which has to exist.
TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/tarvelo-test-XXXXXX";
  // mkdtemp replaces the six X characters in place, so it needs a writable buffer that ends in a
  // null.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = buffer.data();
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Tests may leave read-only folders behind; make them writable again first.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
  }
  // The iterator visits only what is inside the folder, so the folder itself needs its own change.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::u16string TempDir::devicePath() const { return platform::ToDevicePath(path_); }

std::string TempDir::Write(std::string_view name, std::string_view bytes) const {
  std::string file = File(name);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file);
  return file;
}

// A missing file gives an empty string, just as an empty file does; ReadFixture throws instead.
std::string TempDir::Read(std::string_view name) const {
  std::ifstream in(File(name), std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::set<std::string> FolderEntries(const std::string& folder) {
  std::set<std::string> names;
  std::error_code none;
  // With the error code, a folder that cannot be opened gives the end iterator instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, none)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

std::string ReadFixture(std::string_view name) {
  const std::string file = std::string(TARVELO_FIXTURES_DIR) + "/" + std::string(name);
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("missing fixture " + file);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace testing_support
