// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace testing_support {

// A fresh folder under $TMPDIR, removed with everything in it on destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // The folder in the program's own form (backslashes), as dataFolder holds it.
  std::u16string devicePath() const;
  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

  // Writes the bytes exactly as given; returns the file's path.
  std::string Write(std::string_view name, std::string_view bytes) const;
  std::string Read(std::string_view name) const;

 private:
  std::string path_;
};

// The names in a folder; none when it does not exist.
std::set<std::string> FolderEntries(const std::string& folder);

// The whole content of a file of the repository's tests/fixtures folder.
std::string ReadFixture(std::string_view name);

}  // namespace testing_support
