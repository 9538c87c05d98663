// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/SqliteHandles.h"

#include <sqlite3.h>

#include <climits>
#include <utility>

namespace platform::sqlite {

// Wraps SQLite's C calls in two owners: a Connection closes its database handle and a Statement
// finalizes its prepared statement when destroyed. A statement is prepared on an open connection,
// bound, stepped, then read column by column; Reset starts another round. The first prepare or
// bind failure is kept in error_, which turns later binds into no-ops and comes back from Step.
// Statements must be destroyed before their connection, because sqlite3_close refuses with
// SQLITE_BUSY while one is unfinalized.
Connection Connection::Open(const std::string& file, int flags, int* result) {
  sqlite3* db = nullptr;
  *result = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
  if (*result != SQLITE_OK) {
    // SQLite hands out a handle even when opening fails; it must still be closed.
    sqlite3_close(db);
    return Connection();
  }
  sqlite3_extended_result_codes(db, 1);
  return Connection(db);
}

Connection::Connection(Connection&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
  // Without this check a self-move would close the handle and then keep the closed pointer.
  if (this != &other) {
    sqlite3_close(db_);
    db_ = std::exchange(other.db_, nullptr);
  }
  return *this;
}

Connection::~Connection() { sqlite3_close(db_); }

int Connection::Execute(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

void Connection::SetBusyTimeout(std::int64_t milliseconds) {
  // A larger wait is capped: 3000000000 becomes 2147483647 rather than a negative int, which
  // SQLite takes as no waiting at all.
  sqlite3_busy_timeout(db_, milliseconds > INT_MAX ? INT_MAX : static_cast<int>(milliseconds));
}

Statement::Statement(const Connection& db, std::string_view sql) {
  error_ = sqlite3_prepare_v2(db.get(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (error_ == SQLITE_OK && stmt_ == nullptr) error_ = SQLITE_MISUSE;  // empty SQL
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::Bind(int index, std::string_view text) {
  if (error_ != SQLITE_OK) return;
  if (text.size() > INT_MAX) {
    error_ = SQLITE_TOOBIG;
    return;
  }
  // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's text may go away
  // before Step.
  error_ = sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Statement::Bind(int index, std::span<const std::uint8_t> blob) {
  if (error_ != SQLITE_OK) return;
  if (blob.size() > INT_MAX) {
    error_ = SQLITE_TOOBIG;
    return;
  }
  // A null pointer would bind NULL rather than an empty value.
  error_ = blob.empty() ? sqlite3_bind_zeroblob(stmt_, index, 0)
                        : sqlite3_bind_blob(stmt_, index, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
}

void Statement::Bind(int index, std::int64_t number) {
  if (error_ != SQLITE_OK) return;
  error_ = sqlite3_bind_int64(stmt_, index, number);
}

int Statement::Step() {
  if (error_ != SQLITE_OK) return error_;
  return sqlite3_step(stmt_);
}

// Clears the bindings too, so a parameter not bound again is NULL instead of its old value. error_
// is left as it is: a failed prepare or bind outlasts Reset.
void Statement::Reset() {
  if (stmt_ == nullptr) return;
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

std::int64_t Statement::ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }

std::span<const std::uint8_t> Statement::ColumnBlob(int column) const {
  // The pointer first, then the size: asking for the size first may convert.
  const void* data = sqlite3_column_blob(stmt_, column);
  const int size = sqlite3_column_bytes(stmt_, column);
  // NULL and a zero-length blob both come back as an empty span. Other spans point into SQLite's
  // own memory and end with the next Step, Reset or destruction, so copy what must last.
  if (data == nullptr || size <= 0) return {};
  return {static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(size)};
}

std::string_view Statement::ColumnText(int column) const {
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  const int size = sqlite3_column_bytes(stmt_, column);
  if (text == nullptr || size <= 0) return {};
  return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)};
}

bool IsDamage(int result) {
  // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
  // 0xFF gives 11, SQLITE_CORRUPT.
  const int primary = result & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace platform::sqlite
