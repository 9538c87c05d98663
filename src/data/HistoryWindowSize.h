// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The size the rate history window was last closed at, kept in the settings
// store beside the five settings as two string values, "History Width" and
// "History Height", each the decimal text of a length in the desktop's
// device-independent pixels. Failures are silent, as the store's are: a
// size that cannot be read is no size, one that cannot be written is lost.

#include <optional>

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The kept size; none when either value is missing or is not a whole number
// from 1 to kLongestKeptSide. The store is read at the first call of a run
// only: the size changes only through SaveHistoryWindowSize.
std::optional<WindowSize> LoadHistoryWindowSize();

// Keeps `size` (each side bounded to 1 .. kLongestKeptSide) for the next run.
void SaveHistoryWindowSize(WindowSize size);

// What this run knows of the kept size; put back by ResetProcessData.
struct HistoryWindowSizeState {
  bool read = false;
  std::optional<WindowSize> size;
};
extern HistoryWindowSizeState g_historyWindowSize;

// No screen is this many pixels across; a longer side is a damaged value.
inline constexpr int kLongestKeptSide = 32767;
