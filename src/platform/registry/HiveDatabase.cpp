// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/HiveDatabase.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/files/BaseFolders.h"
#include "platform/files/DevicePath.h"
#include "platform/files/ExclusiveLock.h"
#include "platform/registry/HiveLocation.h"

namespace platform::registry_detail {

namespace {

using sqlite::Connection;
using sqlite::Statement;

constexpr int kReadFlags = SQLITE_OPEN_READWRITE;  // read-only by itself when the file is
constexpr int kWriteFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS keys("
    " path TEXT PRIMARY KEY COLLATE NOCASE);"
    "CREATE TABLE IF NOT EXISTS key_values("
    " key_path TEXT NOT NULL COLLATE NOCASE,"
    " name TEXT NOT NULL COLLATE NOCASE,"
    " type INTEGER NOT NULL,"
    " data BLOB NOT NULL,"
    " PRIMARY KEY(key_path, name));";

LONG ErrorFor(int result) {
  switch (result & 0xFF) {
    case SQLITE_OK: return ERROR_SUCCESS;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return ERROR_BUSY;
    case SQLITE_NOMEM: return ERROR_OUTOFMEMORY;
    default: return ERROR_REGISTRY_IO_FAILED;
  }
}

// What a failed read means to its caller. A damaged hive and a sound
// database without the hive's tables (an empty file is one) hold no keys;
// anything else (busy, an I/O error) means that the stored values are
// unknown, not absent.
LONG ReadErrorFor(int result) {
  const int primary = result & 0xFF;
  if (sqlite::IsDamage(result) || primary == SQLITE_ERROR) return ERROR_FILE_NOT_FOUND;
  return ErrorFor(result);
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// Follows a symbolic link: a hive linked in from elsewhere is still the hive.
bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Opens the hive and runs SQLite's integrity check. A check that finds faults
// counts as SQLITE_CORRUPT; on any failure the result is not open. The full
// check rather than the quick one: an index that disagrees with its table
// passes the quick check, and a replacing write through such an index
// deletes the wrong value. The hive is a few pages: the full check is cheap.
Connection OpenChecked(const std::string& file, int flags, std::chrono::milliseconds wait, int* result) {
  Connection db = Connection::Open(file, flags, result);
  if (!db) return db;
  db.SetBusyTimeout(wait.count());
  {
    Statement check(db, "PRAGMA integrity_check");
    *result = check.Step();
    if (*result == SQLITE_ROW) *result = check.ColumnText(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    if (*result == SQLITE_DONE) *result = SQLITE_OK;
  }
  if (*result != SQLITE_OK) return Connection();
  return db;
}

// Held while a damaged hive is moved aside, so that a second program that
// found the same damage does not move the fresh hive that the first one made.
std::string RepairLockPath(const std::string& folder) { return folder + "/registry.lock"; }

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char text[32] = "unknown-time";
  if (::localtime_r(&now, &local) != nullptr) std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Renames a damaged hive, and the journals that belong to it, to a name that
// says so and that nothing has yet. The journal must go too: left behind, it
// would be rolled into the fresh hive as if it were that hive's own. The
// journals go first: once the hive itself is gone, another writer may create
// a fresh hive at once, and a journal found after that moment is its own.
bool MoveAside(const std::string& file) {
  static constexpr const char* kCompanions[] = {"-journal", "-wal"};
  const std::string base = file + ".damaged-" + Timestamp();
  std::string target = base;
  auto taken = [&target] {
    if (Exists(target)) return true;
    for (const char* suffix : kCompanions) {
      if (Exists(target + suffix)) return true;
    }
    return false;
  };
  for (int n = 2; taken(); ++n) target = base + "-" + std::to_string(n);
  for (const char* suffix : kCompanions) {
    if (Exists(file + suffix) && std::rename((file + suffix).c_str(), (target + suffix).c_str()) != 0) {
      return false;
    }
  }
  return std::rename(file.c_str(), target.c_str()) == 0;
}

// "A\B\C" gives "A", "A\B" and "A\B\C".
std::vector<std::string_view> PathAndParents(std::string_view path) {
  std::vector<std::string_view> paths;
  for (std::size_t at = path.find('\\'); at != std::string_view::npos; at = path.find('\\', at + 1)) {
    paths.push_back(path.substr(0, at));
  }
  paths.push_back(path);
  return paths;
}

}  // namespace

std::optional<HiveDatabase> HiveDatabase::OpenForReading(LONG* error) {
  const auto file = RegistryHivePath();
  if (!file || !IsRegularFile(*file)) {
    *error = ERROR_FILE_NOT_FOUND;
    return std::nullopt;
  }
  int result = SQLITE_OK;
  Connection db = OpenChecked(*file, kReadFlags, CurrentRegistryWaits().reading, &result);
  if (!db) {
    *error = ReadErrorFor(result);
    return std::nullopt;
  }
  *error = ERROR_SUCCESS;
  return HiveDatabase(std::move(db));
}

std::optional<HiveDatabase> HiveDatabase::OpenForWriting(LONG* error) {
  static std::mutex writers;
  std::unique_lock<std::mutex> turn(writers);
  const auto file = RegistryHivePath();
  if (!file) {
    *error = ERROR_PATH_NOT_FOUND;
    return std::nullopt;
  }
  const std::string folder = FolderOf(*file);
  if (!MakeFolders(folder)) {
    *error = ERROR_PATH_NOT_FOUND;
    return std::nullopt;
  }
  // A FIFO, a socket or a device at the hive's name would hang or feed the
  // open; it is left alone, and the settings are not written.
  if (Exists(*file) && !IsRegularFile(*file)) {
    *error = ERROR_REGISTRY_IO_FAILED;
    return std::nullopt;
  }
  const auto wait = CurrentRegistryWaits().writing;
  int result = SQLITE_OK;
  Connection db = OpenChecked(*file, kWriteFlags, wait, &result);
  // Only a regular file can be damaged; anything else at that name is left alone.
  // No file at all means that another copy of the program is moving a damaged
  // one aside at this moment: the check under the lock below then finds its
  // fresh hive.
  if (!db && sqlite::IsDamage(result) && (!Exists(*file) || IsRegularFile(*file))) {
    platform::ExclusiveLock lock(RepairLockPath(folder), wait);
    if (!lock.held()) {
      *error = ERROR_BUSY;
      return std::nullopt;
    }
    // Another copy of the program may have put a fresh hive in place meanwhile.
    db = OpenChecked(*file, kWriteFlags, wait, &result);
    if (!db && sqlite::IsDamage(result)) {
      if (!MoveAside(*file)) {
        *error = ERROR_REGISTRY_IO_FAILED;
        return std::nullopt;
      }
      db = OpenChecked(*file, kWriteFlags, wait, &result);
    }
  }
  if (!db) {
    *error = ErrorFor(result);
    return std::nullopt;
  }
  // FULL is SQLite's usual setting for a rollback journal; said here because
  // the durability of a flush rests on it.
  db.Execute("PRAGMA synchronous=FULL");
  return HiveDatabase(std::move(db), std::move(turn));
}

LONG HiveDatabase::FindKey(std::string_view path) {
  if (path.empty()) return ERROR_SUCCESS;  // the root
  Statement query(db_, "SELECT 1 FROM keys WHERE path = ?1");
  query.Bind(1, path);
  const int result = query.Step();
  if (result == SQLITE_ROW) return ERROR_SUCCESS;
  return result == SQLITE_DONE ? ERROR_FILE_NOT_FOUND : ReadErrorFor(result);
}

std::optional<RegistryValue> HiveDatabase::Value(std::string_view keyPath, std::string_view name, LONG* error) {
  Statement query(db_, "SELECT type, data FROM key_values WHERE key_path = ?1 AND name = ?2");
  query.Bind(1, keyPath);
  query.Bind(2, name);
  const int result = query.Step();
  if (result != SQLITE_ROW) {
    *error = result == SQLITE_DONE ? ERROR_FILE_NOT_FOUND : ReadErrorFor(result);
    return std::nullopt;
  }
  *error = ERROR_SUCCESS;
  const auto data = query.ColumnBlob(1);
  return RegistryValue{static_cast<DWORD>(query.ColumnInt(0)), {data.begin(), data.end()}};
}

LONG HiveDatabase::Write(std::string_view keyPath, std::span<const NamedValue> values, bool* created) {
  int result = db_.Execute("BEGIN IMMEDIATE");
  if (result != SQLITE_OK) return ErrorFor(result);
  result = WriteInTransaction(keyPath, values, created);
  if (result == SQLITE_OK) result = db_.Execute("COMMIT");
  if (result != SQLITE_OK) {
    db_.Execute("ROLLBACK");
    return ErrorFor(result);
  }
  return ERROR_SUCCESS;
}

int HiveDatabase::WriteInTransaction(std::string_view keyPath, std::span<const NamedValue> values, bool* created) {
  int result = db_.Execute(kSchema);
  if (result != SQLITE_OK) return result;
  if (created != nullptr) *created = FindKey(keyPath) != ERROR_SUCCESS;
  if (!keyPath.empty()) {
    Statement addKey(db_, "INSERT OR IGNORE INTO keys(path) VALUES(?1)");
    for (std::string_view path : PathAndParents(keyPath)) {
      addKey.Bind(1, path);
      if ((result = addKey.Step()) != SQLITE_DONE) return result;
      addKey.Reset();
    }
  }
  Statement setValue(db_, "INSERT OR REPLACE INTO key_values(key_path, name, type, data) VALUES(?1, ?2, ?3, ?4)");
  for (const NamedValue& value : values) {
    setValue.Bind(1, keyPath);
    setValue.Bind(2, value.name);
    setValue.Bind(3, static_cast<std::int64_t>(value.value.type));
    setValue.Bind(4, std::span<const std::uint8_t>(value.value.data));
    if ((result = setValue.Step()) != SQLITE_DONE) return result;
    setValue.Reset();
  }
  return SQLITE_OK;
}

}  // namespace platform::registry_detail
