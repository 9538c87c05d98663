// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Owners of SQLite's connection and statement handles, so that no path out of
// the hive code leaks one. sqlite3.h stays inside the .cpp files.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::sqlite {

class Connection {
 public:
  Connection() = default;
  // Opens `file` with sqlite3_open_v2's flags (never as a URI). On failure the
  // connection is not open and *result holds SQLite's code.
  static Connection Open(const std::string& file, int flags, int* result);

  Connection(Connection&& other) noexcept;
  Connection& operator=(Connection&& other) noexcept;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  explicit operator bool() const { return db_ != nullptr; }
  sqlite3* get() const { return db_; }

  // Runs SQL that takes no parameters and whose rows are not wanted.
  int Execute(const char* sql);
  void SetBusyTimeout(std::int64_t milliseconds);

 private:
  explicit Connection(sqlite3* db) : db_(db) {}
  sqlite3* db_ = nullptr;
};

// A prepared statement. The first failure (in preparing or binding) sticks
// and is what Step returns, so a caller checks once, after stepping.
class Statement {
 public:
  Statement(const Connection& db, std::string_view sql);
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  // Parameters count from 1 (columns below count from 0).
  void Bind(int index, std::string_view text);
  void Bind(int index, std::span<const std::uint8_t> blob);
  void Bind(int index, std::int64_t number);

  // SQLITE_ROW, SQLITE_DONE or the error.
  int Step();
  // Makes the statement ready to be bound and stepped again.
  void Reset();

  std::int64_t ColumnInt(int column) const;
  std::span<const std::uint8_t> ColumnBlob(int column) const;
  std::string_view ColumnText(int column) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int error_ = 0;
};

// True for the results that mean the file is not a sound database (as
// opposed to busy, unreadable, out of space...).
bool IsDamage(int result);

}  // namespace platform::sqlite
