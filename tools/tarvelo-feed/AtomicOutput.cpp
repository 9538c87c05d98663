// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtomicOutput.h"

#include <cerrno>
#include <cstring>

#include "feed/FeedError.h"
#include "platform/files/AtomicFileWriter.h"

namespace feed {

void WriteAllBytes(int fd, std::string_view bytes, const std::string& what) {
  if (!platform::WriteAll(platform::SystemFileOperations(), fd, bytes)) {
    throw FeedError(what + ": cannot write: " + std::strerror(errno));
  }
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty() || path.back() == '/') throw FeedError("\"" + path + "\" names no file to write");
  // A link is followed: an administrator who links the published name to the
  // file a web server serves keeps the link.
  const platform::ReplaceOutcome outcome = platform::ReplaceNativeFile(path, bytes, platform::LinkRule::FollowTheLink);
  if (outcome.failed != platform::ReplaceStep::None) throw FeedError(platform::ReplaceFailure(path, outcome));
}

}  // namespace feed
