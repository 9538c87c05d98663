// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the registry hive lives and how long it waits for other programs.
//
// The hive is one SQLite database, $XDG_CONFIG_HOME/tarvelo/registry.sqlite3
// ($HOME/.config/... when the variable is unset, empty or not absolute). Its
// folder is made (mode 0700) by the first write; reading never creates
// anything.
//
// Durability:
// - A write is one transaction (BEGIN IMMEDIATE ... COMMIT) in SQLite's
//   rollback journal with synchronous=FULL, so a commit is on the disk when it
//   returns and a crash leaves either the old or the new values. A rollback
//   journal rather than WAL: the hive is written twice a run, so WAL's
//   concurrent readers gain nothing, while one file at rest is easier to move
//   aside when damaged and works on file systems without shared memory.
// - Two programs writing at once take turns: BEGIN IMMEDIATE takes the write
//   lock before anything is read, so neither waits on the other's read lock,
//   and the busy time-out lets the second wait for the first to commit.
// - A hive that SQLite cannot read as a database, or that fails its
//   integrity check, is damaged. Reading takes it as holding no keys and leaves it as it
//   is. The next write renames it (and any journal of it) to
//   "registry.sqlite3.damaged-YYYYMMDD-HHMMSS" beside it and starts a fresh
//   hive; a lock file ("registry.lock") keeps two programs from both doing so.
// - A hive that is locked, unreadable for another reason, or a folder, is
//   never moved, and writing fails. Reading a locked or unreadable hive fails
//   with its reason (a folder reads as no hive), so that the program can tell
//   values it could not read from values that are not there. A sound
//   database whose tables are not the hive's is never moved either, and
//   reads as holding no keys.
// - Reading changes nothing, with one exception that is SQLite's own: the
//   journal of a writer that crashed mid-commit is rolled back by the next
//   connection, so that the hive is whole again.

#include <optional>
#include <string>

#include "platform/types/PlatformServices.h"

namespace platform {

// The hive's file as a Linux path; none when no home folder can be found.
std::optional<std::string> RegistryHivePath();

// How long an operation waits for another program's lock: the installed
// services' registryWaits (a test that holds the hive locked shortens them).
RegistryWaits CurrentRegistryWaits();

}  // namespace platform
