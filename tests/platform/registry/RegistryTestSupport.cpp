// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/RegistryTestSupport.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

// Gives registry tests a hive in a temporary folder, a child process that locks it, and a workload
// for concurrent writers. TempHive works on the folder and the file directly, while PutValue and
// GetValue go through the registry calls under HKEY_LOCAL_MACHINE. In a concurrency test
// PrepareHive sets the starting state, SaveRounds runs in each writer, and HoldsOneWholeLastSave
// then reads the values back and counts the damaged copies.
void TempHive::WriteFile(std::string_view bytes) const {
  std::filesystem::create_directories(Folder());
  std::ofstream out(File(), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream failed through the write, so this check catches it too.
  if (!out) throw std::runtime_error("cannot write " + File());
}

// A missing file and an empty one both read as an empty string.
std::string TempHive::ReadFile() const {
  std::ifstream in(File(), std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::vector<std::string> TempHive::FolderEntries() const {
  std::vector<std::string> names;
  // With an error code the iterator starts at its end instead of throwing when the folder cannot
  // be opened.
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), ignored)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no defined order, so sorting makes the result comparable.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> TempHive::DamagedCopies() const {
  std::vector<std::string> copies;
  for (const std::string& name : FolderEntries()) {
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test; the hive file itself has no such suffix and is left out.
    if (name.rfind("registry.sqlite3.damaged-", 0) == 0) copies.push_back(name);
  }
  return copies;
}

ScopedRegistryWaits::ScopedRegistryWaits(platform::RegistryWaits waits)
    : installed_(platform::InstalledServices().With(&platform::PlatformServices::registryWaits, waits)) {}

namespace {

// Two pipes to talk to a child process, or none.
bool MakePipes(int (&first)[2], int (&second)[2]) {
  if (::pipe(first) != 0) return false;
  // When the second pipe fails, the first is closed again so that its descriptors do not leak.
  if (::pipe(second) == 0) return true;
  ::close(first[0]);
  ::close(first[1]);
  return false;
}

}  // namespace

// The child takes the lock, reports '1' or '0' through one pipe and then blocks on the other. The
// constructor returns only after that report, so locked() is settled when the caller goes on. If
// the pipes or the fork fail, it stays false.
HiveLockHolder::HiveLockHolder(const std::string& file) {
  int ready[2];
  int release[2];
  if (!MakePipes(ready, release)) return;
  child_ = ::fork();
  // The child leaves through _exit, so it runs none of the destructors and exit handlers it
  // inherited from the test process.
  if (child_ == 0) {
    ::close(ready[0]);
    ::close(release[1]);
    // SQLite's locks on Unix are record locks on the bytes just past 1 GiB:
    // the pending byte, the reserved byte and 510 shared bytes. A write lock
    // on all of them is what a writer holds while it commits.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0x40000000;
    lock.l_len = 512;
    const int fd = ::open(file.c_str(), O_RDWR);
    // F_SETLK fails at once on a conflicting lock instead of waiting, so the child can report '0'
    // and the parent is not held up.
    const char ok = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0 ? '1' : '0';
    (void)!::write(ready[1], &ok, 1);
    // The child closed its own copy of the write end above; with that copy open, the read would
    // never see the end of the pipe.
    char ignored = 0;
    (void)!::read(release[0], &ignored, 1);  // returns when the parent closes its end
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(release[0]);
  release_ = release[1];
  char ok = '0';
  // The parent has closed its copy of the write end, so this read also ends when the child dies
  // without reporting; locked_ then stays false.
  if (child_ > 0 && ::read(ready[0], &ok, 1) == 1) locked_ = ok == '1';
  ::close(ready[0]);
}

// Closing the pipe is the child's signal to exit, and its record locks go with it. It has to come
// before waitpid, which would otherwise wait forever. The fields are reset to -1, so a second
// call, such as the destructor's, does nothing.
void HiveLockHolder::Release() {
  if (release_ >= 0) {
    ::close(release_);
    release_ = -1;
  }
  if (child_ > 0) {
    int status = 0;
    ::waitpid(child_, &status, 0);
    child_ = -1;
  }
  locked_ = false;
}

// The low byte goes first: u"A" becomes 0x41 0x00, and with padTo 4 two more zero bytes follow. A
// smaller padTo never shortens the text.
std::string Utf16Bytes(std::u16string_view text, std::size_t padTo) {
  std::string bytes;
  for (char16_t ch : text) {
    bytes.push_back(static_cast<char>(ch & 0xFF));
    bytes.push_back(static_cast<char>(ch >> 8));
  }
  if (bytes.size() < padTo) bytes.resize(padTo, '\0');
  return bytes;
}

// Returns the first error met. The key is closed even when setting or flushing failed, and the
// result of closing counts only when both succeeded.
LONG PutValue(const std::u16string& keyPath, const std::u16string& name, const RawValue& value) {
  HKEY key = nullptr;
  LONG result = RegCreateKeyExW(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, nullptr, 0, 0, nullptr, &key, nullptr);
  if (result != ERROR_SUCCESS) return result;
  result = RegSetValueExW(key, name.c_str(), 0, value.type, reinterpret_cast<const BYTE*>(value.bytes.data()),
                          static_cast<DWORD>(value.bytes.size()));
  if (result == ERROR_SUCCESS) result = RegFlushKey(key);
  const LONG closed = RegCloseKey(key);
  return result != ERROR_SUCCESS ? result : closed;
}

std::optional<RawValue> GetValue(const std::u16string& keyPath, const std::u16string& name) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, 0, &key) != ERROR_SUCCESS) return std::nullopt;
  RawValue value;
  DWORD size = 0;
  std::optional<RawValue> found;
  if (RegQueryValueExW(key, name.c_str(), nullptr, &value.type, nullptr, &size) == ERROR_SUCCESS) {
    value.bytes.resize(size);
    // The first query passed no buffer and only learned the size. Here size goes in as the
    // capacity and comes out as the stored length, so a value whose length changed in between
    // counts as not found.
    if (RegQueryValueExW(key, name.c_str(), nullptr, &value.type, reinterpret_cast<BYTE*>(value.bytes.data()), &size) ==
            ERROR_SUCCESS &&
        size == value.bytes.size()) {
      found = value;
    }
  }
  RegCloseKey(key);
  return found;
}

const std::u16string kConcurrentKey = u"Software\\Tests\\Concurrent";

namespace {

const std::array<std::u16string, 4> kConcurrentNames = {u"One", u"Two", u"Three", u"Four"};

// Maps one char to one UTF-16 unit, which holds for ASCII only; the callers pass decimal numbers.
std::u16string Widened(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

}  // namespace

void PrepareHive(const TempHive& hive, HiveStart start) {
  switch (start) {
    case HiveStart::None: break;
    case HiveStart::Sound:
      // These raw bytes differ from anything SaveRounds writes, so the old value cannot pass for a
      // writer's round.
      if (PutValue(kConcurrentKey, u"One", {REG_SZ, "before"}) != ERROR_SUCCESS) {
        throw std::runtime_error("cannot prepare the hive");
      }
      break;
    // A run of 'G' lacks the header that every SQLite database starts with, so it cannot be opened
    // as one.
    case HiveStart::Damaged: hive.WriteFile(std::string(5000, 'G')); break;
  }
}

bool SaveRounds(const std::u16string& writer, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    // Writer "A" in round 3 saves "A-3" as six bytes, without a terminating zero.
    const std::string text = Utf16Bytes(writer + u"-" + Widened(std::to_string(round)));
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kConcurrentKey.c_str(), 0, nullptr, 0, 0, nullptr, &key, nullptr) !=
        ERROR_SUCCESS) {
      return false;
    }
    bool ok = true;
    for (const auto& name : kConcurrentNames) {
      ok = ok && RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.data()),
                                static_cast<DWORD>(text.size())) == ERROR_SUCCESS;
    }
    ok = ok && RegFlushKey(key) == ERROR_SUCCESS;
    // RegCloseKey stands before ok so that the key is closed even after an earlier failure.
    ok = RegCloseKey(key) == ERROR_SUCCESS && ok;
    if (!ok) return false;
  }
  return true;
}

::testing::AssertionResult HoldsOneWholeLastSave(const TempHive& hive, HiveStart start, int rounds) {
  std::optional<std::string> agreed;
  for (const auto& name : kConcurrentNames) {
    const auto value = GetValue(kConcurrentKey, name);
    if (!value) return ::testing::AssertionFailure() << "a value is missing";
    if (agreed && *agreed != value->bytes) return ::testing::AssertionFailure() << "a save arrived torn";
    agreed = value->bytes;
  }
  // Appended rather than "u\"-\" + ...": GCC 12 warns falsely (-Wrestrict) on
  // that operator in optimised builds.
  std::u16string last = u"-";
  last += Widened(std::to_string(rounds - 1));
  // Rounds count from 0: with 50 rounds the values must be "A-49" or "B-49". This needs at least
  // one round.
  if (*agreed != Utf16Bytes(u"A" + last) && *agreed != Utf16Bytes(u"B" + last)) {
    return ::testing::AssertionFailure() << "the values are not a writer's last round";
  }
  const std::size_t copies = hive.DamagedCopies().size();
  if (copies != (start == HiveStart::Damaged ? 1u : 0u)) {
    return ::testing::AssertionFailure() << copies << " damaged copies";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace testing_support
