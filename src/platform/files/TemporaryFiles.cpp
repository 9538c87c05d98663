// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/TemporaryFiles.h"

#include <dirent.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string_view>

namespace platform {

namespace {

// Names the temporary files beside a target and clears out abandoned ones. Both entry points split
// the target with PartsOf, so the prefix that NewTemporaryName writes is the one
// RemoveStaleTemporaries looks for. The sweep reads the writer's pid back from the rest of the
// name with WriterOf, so a change to the name's form has to be made on both sides.
constexpr std::size_t kRandomDigits = 16;
constexpr std::time_t kStaleAfterSeconds = 24 * 60 * 60;

struct TargetParts {
  std::string folder;  // with its trailing slash; empty for the current folder
  std::string prefix;  // ".NAME.new-"
};

// For "data/a.xml" the folder is "data/" and the prefix ".a.xml.new-"; without a slash the whole
// target is the name.
TargetParts PartsOf(const std::string& target) {
  const auto slash = target.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  std::string prefix = ".";
  prefix.append(target, nameStart).append(".new-");
  return {target.substr(0, nameStart), std::move(prefix)};
}

std::uint64_t RandomBits() {
  std::uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, 0) == static_cast<ssize_t>(sizeof bits)) return bits;
  // No kernel randomness (a very old kernel): names still differ, and
  // O_EXCL still refuses a name that someone took first.
  static std::atomic<std::uint64_t> serial{0};
  const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return now * 0x9E3779B97F4A7C15ull + serial.fetch_add(1);
}

// Empty text fails, which keeps WriterOf from indexing an empty pid and rejects a tail such as
// "5-".
bool AllOf(std::string_view text, bool (*test)(char)) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!test(c)) return false;
  }
  return true;
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLowerHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); }

// The writer's pid when `rest` (the name after the prefix) is "PID-RANDOM"
// or the earlier "PID-N-N"; 0 when the name is not one of ours.
pid_t WriterOf(std::string_view rest) {
  const auto dash = rest.find('-');
  if (dash == std::string_view::npos || dash > 9) return 0;  // pids stay below 2^22
  const std::string_view pid = rest.substr(0, dash);
  const std::string_view tail = rest.substr(dash + 1);
  if (!AllOf(pid, IsDigit) || pid[0] == '0') return 0;
  const bool current = tail.size() == kRandomDigits && AllOf(tail, IsLowerHex);
  const auto second = tail.find('-');
  const bool earlier = second != std::string_view::npos && AllOf(tail.substr(0, second), IsDigit) &&
                       AllOf(tail.substr(second + 1), IsDigit);
  if (!current && !earlier) return 0;
  // At most nine digits get here, so stol cannot throw and the value fits pid_t.
  return static_cast<pid_t>(std::stol(std::string(pid)));
}

// Signal 0 delivers nothing and only tests the pid. EPERM means that it exists under another user,
// so ESRCH alone counts as gone.
bool StillRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

std::string NewTemporaryName(const std::string& target) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::uint64_t bits = RandomBits();
  std::string random(kRandomDigits, '0');
  for (char& digit : random) {
    digit = kHex[bits & 0xF];
    bits >>= 4;
  }
  const TargetParts parts = PartsOf(target);
  return parts.folder + parts.prefix + std::to_string(::getpid()) + "-" + random;
}

void RemoveStaleTemporaries(const std::string& target, FileOperations& operations) {
  const TargetParts parts = PartsOf(target);
  const std::string folder = parts.folder.empty() ? "." : parts.folder;
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
  if (!listing) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string_view name(entry->d_name);
    if (!name.starts_with(parts.prefix)) continue;
    const pid_t writer = WriterOf(name.substr(parts.prefix.size()));
    if (writer == 0) continue;
    const std::string path = parts.folder + std::string(name);
    struct stat st {};
    // lstat looks at the link itself, so a symbolic link under a matching name is not a regular
    // file and stays.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) continue;
    // An unrelated process can reuse the pid, so a live one protects the file only for a day; a
    // dead writer's file goes at any age.
    if (StillRuns(writer) && now - st.st_mtime < kStaleAfterSeconds) continue;
    operations.Remove(path);
  }
}

}  // namespace platform
