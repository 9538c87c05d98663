// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers for tests that use the real registry hive in a temporary folder.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ServicesScope.h"
#include "platform/registry/HiveLocation.h"
#include "platform/registry/Registry.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

namespace testing_support {

// XDG_CONFIG_HOME pointed at a fresh temporary folder: the hive lives at
// <folder>/tarvelo/registry.sqlite3 and goes away with the folder.
class TempHive {
 public:
  TempHive() = default;
  const TempDir& configHome() const { return dir_; }
  std::string Folder() const { return dir_.path() + "/tarvelo"; }
  std::string File() const { return Folder() + "/registry.sqlite3"; }

  // Puts these bytes in place as the hive file.
  void WriteFile(std::string_view bytes) const;
  std::string ReadFile() const;
  // The names in the hive's folder, sorted; empty when it does not exist.
  std::vector<std::string> FolderEntries() const;
  // The names of the damaged hives kept beside the hive, sorted.
  std::vector<std::string> DamagedCopies() const;

 private:
  TempDir dir_;
  ScopedEnvironment configHome_{"XDG_CONFIG_HOME", dir_.path()};
};

// Shorter waits for another program's lock while the object lives.
class ScopedRegistryWaits {
 public:
  explicit ScopedRegistryWaits(platform::RegistryWaits waits);

 private:
  ServicesScope installed_;
};

// Holds an SQLite database file locked exclusively, as another program in
// the middle of its write holds it, from a child process (record locks
// belong to a process, so the test's own would not block it). Released by
// Release or on destruction.
class HiveLockHolder {
 public:
  explicit HiveLockHolder(const std::string& file);
  ~HiveLockHolder() { Release(); }
  HiveLockHolder(const HiveLockHolder&) = delete;
  HiveLockHolder& operator=(const HiveLockHolder&) = delete;
  bool locked() const { return locked_; }
  // Lets the lock go and waits for the child to end.
  void Release();

 private:
  pid_t child_ = -1;
  int release_ = -1;
  bool locked_ = false;
};

// Text as the device stores it: UTF-16 little-endian, then zero bytes up to
// `padTo` when that is longer.
std::string Utf16Bytes(std::u16string_view text, std::size_t padTo = 0);

struct RawValue {
  DWORD type = REG_NONE;
  std::string bytes;
  bool operator==(const RawValue&) const = default;
};

// One value written through the registry (create, set, flush, close).
LONG PutValue(const std::u16string& keyPath, const std::u16string& name, const RawValue& value);
// One value read back through the registry; nullopt when it is not there.
std::optional<RawValue> GetValue(const std::u16string& keyPath, const std::u16string& name);

// What stands at the hive's place before a concurrency test starts.
enum class HiveStart { None, Sound, Damaged };
void PrepareHive(const TempHive& hive, HiveStart start);

// The four values that the concurrency tests save in each round, all set to
// "<writer>-<round>" and committed by one flush; false at the first failure.
extern const std::u16string kConcurrentKey;
bool SaveRounds(const std::u16string& writer, int rounds);
// After writers "A" and "B" each ran SaveRounds(rounds) at the same time: the
// four values hold one writer's last round, all of them (a save is never torn),
// and a damaged start was kept aside exactly once.
::testing::AssertionResult HoldsOneWholeLastSave(const TempHive& hive, HiveStart start, int rounds);

}  // namespace testing_support
