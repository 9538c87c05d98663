// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace feed_testing {

struct FeedRun {
  int exitCode = -1;  // -1 when the process did not exit normally
  std::string out;
  std::string err;
};

struct FeedRunOptions {
  // The file that becomes standard input; /dev/null when empty.
  std::string standardInput;
  // When non-zero, the largest file the process may write (RLIMIT_FSIZE):
  // a write past it fails with EFBIG, as on a full disk.
  long fileSizeLimit = 0;
};

// Runs the built tarvelo-feed with the arguments, in `folder` (which also
// takes the captured output), and waits for it to end.
FeedRun RunFeed(const std::string& folder, const std::vector<std::string>& args, const FeedRunOptions& options = {});

}  // namespace feed_testing
