// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtomicOutput.h"

#include <cerrno>
#include <cstring>

#include "feed/FeedError.h"
#include "platform/files/AtomicFileWriter.h"
#include "platform/files/DevicePath.h"

namespace feed {

namespace {

using platform::ReplaceStep;

std::string Cause(int error) { return std::strerror(error); }

}  // namespace

void WriteAllBytes(int fd, std::string_view bytes, const std::string& what) {
  if (!platform::WriteAll(platform::SystemFileOperations(), fd, bytes)) {
    throw FeedError(what + ": cannot write: " + Cause(errno));
  }
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty() || path.back() == '/') throw FeedError("\"" + path + "\" names no file to write");
  // A link is followed: an administrator who links the published name to the
  // file a web server serves keeps the link.
  const platform::ReplaceOutcome outcome = platform::ReplaceNativeFile(path, bytes, platform::LinkRule::FollowTheLink);
  const std::string& target = outcome.target;
  switch (outcome.failed) {
    case ReplaceStep::None: return;
    case ReplaceStep::Inspect: throw FeedError(path + ": " + Cause(outcome.error));
    case ReplaceStep::NotRegular: throw FeedError(path + ": exists and is not a regular file");
    case ReplaceStep::Create:
      throw FeedError(target + ": cannot create a file in " + platform::FolderOf(target) + ": " + Cause(outcome.error));
    case ReplaceStep::Write: throw FeedError(target + ": cannot write: " + Cause(outcome.error));
    case ReplaceStep::Sync: throw FeedError(target + ": cannot flush: " + Cause(outcome.error));
    case ReplaceStep::Close: throw FeedError(target + ": cannot close: " + Cause(outcome.error));
    case ReplaceStep::Rename: throw FeedError(target + ": cannot replace: " + Cause(outcome.error));
  }
}

}  // namespace feed
