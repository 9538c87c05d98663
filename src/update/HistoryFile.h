// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "feed/RateHistory.h"

// The rate history of a download's bytes (FetchedBody), read by the feed's
// reader; none when the reader refuses it.
std::optional<feed::RateHistory> ReadDownloadedHistory(const std::string& bytes);

// Where the history is kept, as a device path: "history.xml" of the
// program's folder, which is the user's data folder ($XDG_DATA_HOME/tarvelo)
// for a written file (platform/files/ProgramFolder.h), whatever folder the
// current list is kept in.
std::u16string HistoryFilePath();

// The file that reading the kept `devicePath` opens: the user's data
// folder's copy (platform/files/ProgramFolder.h). Messages about a kept file
// name it, as that is where it lies.
std::string KeptFilePath(const std::u16string& devicePath);

// How long a kept history is used without asking the source again.
inline constexpr std::chrono::hours kHistoryFreshFor{24};

// True when a history is kept at `devicePath`, written less than
// kHistoryFreshFor before `now`. A file dated more than a minute in the
// future is not fresh: a clock that was set back must not keep an old
// history for ever.
bool IsKeptHistoryFresh(const std::u16string& devicePath, std::chrono::system_clock::time_point now);

// The bytes of the kept file at `devicePath`; none when there is no file or
// it cannot be read (standard error says why).
std::optional<std::string> ReadKeptBytes(const std::u16string& devicePath);

// The kept history at `devicePath`; none when there is no file or the reader
// refuses it (then standard error says why, and the next download replaces
// it). A file whose bytes are those of the last one read is not parsed
// again. For one thread at a time: the command's waiting thread reads it
// (CRateUpdater::ReadKept).
std::optional<feed::RateHistory> ReadKeptHistory(const std::u16string& devicePath);
