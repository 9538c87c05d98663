// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

namespace testing_support {

// XDG_DATA_HOME pointed at a fresh temporary folder: what the program writes
// into its own folder lands in <folder>/tarvelo and goes away with it. Every
// test that lets the program write its folder, or that starts the program,
// holds one.
class TempDataHome {
 public:
  const TempDir& dataHome() const { return dir_; }
  std::string Folder() const { return dir_.path() + "/tarvelo"; }
  std::string File(std::string_view name) const { return Folder() + "/" + std::string(name); }
  // Writes a file into <folder>/tarvelo, making the folder; returns its path.
  std::string Write(std::string_view name, std::string_view bytes) const {
    std::filesystem::create_directories(Folder());
    return dir_.Write("tarvelo/" + std::string(name), bytes);
  }
  std::string Read(std::string_view name) const { return dir_.Read("tarvelo/" + std::string(name)); }

 private:
  TempDir dir_;
  ScopedEnvironment dataHome_{"XDG_DATA_HOME", dir_.path()};
};

}  // namespace testing_support
