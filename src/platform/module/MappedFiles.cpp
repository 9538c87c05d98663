// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/module/MappedFiles.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

namespace platform {

namespace {

struct Mapping {
  std::uintptr_t begin = 0;
  std::uintptr_t end = 0;
  std::string permissions;
  std::string path;  // empty for anonymous memory
};

// A line of /proc/self/maps or the header line of a mapping in
// /proc/self/smaps: "begin-end perms offset device inode   path".
bool ReadMapping(const std::string& line, Mapping& mapping) {
  std::istringstream in(line);
  std::string range;
  std::string offset;
  std::string device;
  std::string inode;
  if (!(in >> range >> mapping.permissions >> offset >> device >> inode)) return false;
  const auto dash = range.find('-');
  if (dash == std::string::npos || mapping.permissions.size() != 4) return false;
  try {
    mapping.begin = std::stoull(range.substr(0, dash), nullptr, 16);
    mapping.end = std::stoull(range.substr(dash + 1), nullptr, 16);
  } catch (const std::exception&) {
    return false;
  }
  std::getline(in >> std::ws, mapping.path);
  return true;
}

}  // namespace

std::set<std::string> MappedFiles() {
  std::set<std::string> files;
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    Mapping mapping;
    if (ReadMapping(line, mapping) && mapping.path.starts_with('/')) files.insert(mapping.path);
  }
  return files;
}

void GiveBackCleanPages(const std::set<std::string>& files) {
  if (!files.empty()) {
    // Read whole before anything changes: advice given while reading would
    // change what is read.
    std::vector<Mapping> clean;
    std::ifstream smaps("/proc/self/smaps");
    Mapping current;
    bool candidate = false;
    for (std::string line; std::getline(smaps, line);) {
      Mapping header;
      if (ReadMapping(line, header)) {
        current = header;
        candidate = current.permissions[1] != 'w' && files.contains(current.path);
      } else if (candidate && line.starts_with("Anonymous:")) {
        // A page written once (relocations made read-only afterwards) is
        // no longer the file's: such a mapping stays whole.
        std::istringstream in(line.substr(line.find(':') + 1));
        std::uint64_t changedKb = 1;
        if (in >> changedKb && changedKb == 0) clean.push_back(current);
        candidate = false;
      }
    }
    for (const Mapping& mapping : clean) {
      madvise(reinterpret_cast<void*>(mapping.begin), mapping.end - mapping.begin, MADV_DONTNEED);
    }
  }
  malloc_trim(0);
}

}  // namespace platform
