// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/HistoryFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <new>
#include <utility>

#include "feed/FeedError.h"
#include "feed/FileBytes.h"
#include "feed/ReferenceRates.h"
#include "platform/files/DevicePath.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/ProgramLocation.h"
#include "platform/text/CodePage.h"

namespace {

// The history of `bytes`; none when the reader refuses them, which standard
// error is told when `sayWhy` (a download's refusal is the caller's to tell).
std::optional<feed::RateHistory> ReadHistoryBytes(const std::string& bytes, const std::string& what, bool sayWhy) {
  try {
    return feed::ReadRateHistory(bytes, what);
  } catch (const feed::FeedError& error) {
    if (sayWhy) std::fprintf(stderr, "tarvelo: %s\n", error.what());
  } catch (const std::bad_alloc&) {
    if (sayWhy) std::fprintf(stderr, "tarvelo: %s: out of memory\n", what.c_str());
  }
  return std::nullopt;
}

std::string KeptPath(const std::u16string& devicePath) {
  return platform::ReadPathOf(platform::ToNativePath(devicePath));
}

}  // namespace

std::optional<feed::RateHistory> ReadHistoryText(std::u16string_view text) {
  // The code page gives back the bytes that came.
  return ReadHistoryBytes(platform::EncodeCodePage(text), "the download", false);
}

std::u16string HistoryFilePath() {
  // A written file of the program's folder: it goes to the user's data folder.
  return platform::ToDevicePath(platform::FolderOf(platform::ProgramFilePath()) + "/history.xml");
}

bool IsKeptHistoryFresh(const std::u16string& devicePath, std::chrono::system_clock::time_point now) {
  struct stat status {};
  if (::stat(KeptPath(devicePath).c_str(), &status) != 0) return false;
  using Clock = std::chrono::system_clock;
  const Clock::time_point written{std::chrono::duration_cast<Clock::duration>(
      std::chrono::seconds{status.st_mtim.tv_sec} + std::chrono::nanoseconds{status.st_mtim.tv_nsec})};
  const Clock::duration age = now - written;
  // A minute's grace for file systems whose clock runs a little ahead.
  return age > -std::chrono::minutes{1} && age < kHistoryFreshFor;
}

std::optional<std::string> ReadKeptBytes(const std::u16string& devicePath) {
  const std::string path = KeptPath(devicePath);
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    // No kept file is no news.
    if (errno != ENOENT) std::perror(("tarvelo: " + path).c_str());
    return std::nullopt;
  }
  try {
    return feed::ReadFileBytes(path, feed::kMaxRateFileBytes);
  } catch (const feed::FeedError& error) {
    std::fprintf(stderr, "tarvelo: %s\n", error.what());
  }
  return std::nullopt;
}

std::optional<feed::RateHistory> ReadKeptHistory(const std::u16string& devicePath) {
  std::optional<std::string> bytes = ReadKeptBytes(devicePath);
  if (!bytes) return std::nullopt;
  // Opened again on the same file, the history is not parsed again: the
  // bytes are compared with those last read (a hundred kilobytes, a small
  // part of what parsing them costs), and equal bytes read as they did.
  // Kept files are read one at a time, by the waiting thread of the command
  // (CRateUpdater::ReadKept), whose hand-over orders the reads: no lock.
  struct LastRead {
    std::string bytes;
    feed::RateHistory history;
  };
  static std::optional<LastRead> last;
  if (last && last->bytes == *bytes) return last->history;
  std::optional<feed::RateHistory> history = ReadHistoryBytes(*bytes, KeptPath(devicePath), true);
  if (history) {
    last = LastRead{std::move(*bytes), *history};
  } else {
    last.reset();
  }
  return history;
}
