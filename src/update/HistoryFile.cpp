// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/HistoryFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "feed/FeedError.h"
#include "feed/FileBytes.h"
#include "platform/diagnostics/StandardError.h"
#include "platform/files/DevicePath.h"
#include "platform/files/FileAccess.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/ProgramLocation.h"
#include "update/FeedReaders.h"
#include "update/KeptFileRead.h"

namespace {

// The history of `bytes`; none when the reader refuses them, which standard
// error is told when `sayWhy` (a download's refusal is the caller's to tell).
std::optional<feed::RateHistory> ReadHistoryBytes(const std::string& bytes, const std::string& what, bool sayWhy) {
  return ReadTellingWhy(what, sayWhy, [&] { return ReadRateHistoryFile(bytes, what); });
}

}  // namespace

std::string KeptFilePath(const std::u16string& devicePath) {
  return platform::ReadPathOf(platform::ToNativePath(devicePath));
}

std::optional<feed::RateHistory> ReadDownloadedHistory(const std::string& bytes) {
  return ReadHistoryBytes(bytes, "the download", false);
}

std::u16string HistoryFilePath() {
  // A written file of the program's folder: it goes to the user's data folder.
  return platform::ToDevicePath(platform::FolderOf(platform::ProgramFilePath()) + "/history.xml");
}

bool IsKeptHistoryFresh(const std::u16string& devicePath, std::chrono::system_clock::time_point now) {
  const auto written = platform::ModificationTime(KeptFilePath(devicePath));
  if (!written) return false;
  const std::chrono::system_clock::duration age = now - *written;
  // A minute's grace for file systems whose clock runs a little ahead.
  return age > -std::chrono::minutes{1} && age < kHistoryFreshFor;
}

std::optional<std::string> ReadKeptBytes(const std::u16string& devicePath) {
  const std::string path = KeptFilePath(devicePath);
  int error = 0;
  if (!platform::ModificationTime(path, &error)) {
    // No kept file is no news.
    if (error != ENOENT) platform::TellStandardError({path, ": ", std::strerror(error)});
    return std::nullopt;
  }
  try {
    return feed::ReadFileBytes(path, feed::kMaxRateFileBytes);
  } catch (const feed::FeedError& failure) {
    platform::TellStandardError({failure.what()});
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
  std::optional<feed::RateHistory> history = ReadHistoryBytes(*bytes, KeptFilePath(devicePath), true);
  if (history) {
    last = LastRead{std::move(*bytes), *history};
  } else {
    last.reset();
  }
  return history;
}
