// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The hive file itself: opening it for reading or writing (with the damage
// handling described in HiveLocation.h) and the few statements the registry
// runs on it. Key paths and value names arrive as UTF-8 and only ever reach
// SQL as bound parameters.

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/RegistryCodes.h"
#include "platform/registry/SqliteHandles.h"

namespace platform::registry_detail {

struct RegistryValue {
  DWORD type = REG_NONE;
  std::vector<std::uint8_t> data;
};

struct NamedValue {
  std::string name;
  RegistryValue value;
};

class HiveDatabase {
 public:
  // The hive as it stands. None when it cannot be read, with *error saying
  // why: ERROR_FILE_NOT_FOUND when there is no hive to read (nothing or no
  // regular file at its place, or a damaged one), ERROR_BUSY when another
  // program held it past the wait, another failure code otherwise. Never
  // creates or changes anything.
  static std::optional<HiveDatabase> OpenForReading(LONG* error);

  // The hive ready to be written: folder and file made when missing, a
  // damaged file moved aside first. None, with the reason in *error, when
  // that cannot be done. The writers of one program take turns: SQLite's file
  // locks order the writes of different programs, but a damaged hive being
  // moved aside under a second thread's open connection loses that thread's
  // journal.
  static std::optional<HiveDatabase> OpenForWriting(LONG* error);

  // ERROR_SUCCESS when the key exists, ERROR_FILE_NOT_FOUND when it does not,
  // or why the hive could not be read.
  LONG FindKey(std::string_view path);
  // None when the value does not exist (*error ERROR_FILE_NOT_FOUND) or could
  // not be read (*error why).
  std::optional<RegistryValue> Value(std::string_view keyPath, std::string_view name, LONG* error);

  // In one transaction: the key and every missing key above it, then the
  // values in order (a later one of the same name wins). *created (when not
  // null) tells whether the key was new.
  LONG Write(std::string_view keyPath, std::span<const NamedValue> values, bool* created);

 private:
  explicit HiveDatabase(sqlite::Connection db, std::unique_lock<std::mutex> writer = {})
      : writer_(std::move(writer)), db_(std::move(db)) {}
  int WriteInTransaction(std::string_view keyPath, std::span<const NamedValue> values, bool* created);

  // Declared first so that it is released last, after the connection closed.
  std::unique_lock<std::mutex> writer_;
  sqlite::Connection db_;
};

}  // namespace platform::registry_detail
