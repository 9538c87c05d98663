// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace testing_support {

// Counts the openings of the files in a folder, as the kernel reports them
// (inotify), from its construction on: how often the code under test really
// opened a file, whatever way it took.
class FileOpens {
 public:
  explicit FileOpens(const std::string& folder);
  ~FileOpens();
  FileOpens(const FileOpens&) = delete;
  FileOpens& operator=(const FileOpens&) = delete;

  // The openings of `name` reported until now.
  int Of(const std::string& name);

 private:
  void Drain();

  int fd_;
  std::string counted_;  // each opened name, with a zero after it
};

}  // namespace testing_support
