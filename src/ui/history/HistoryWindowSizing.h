// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the history window is sized, as the program hands it to the module's
// entry (HistoryModuleEntry.h) and the window (HistoryWindow.h) takes it.

namespace history {

// Told the window's size, in the desktop's device-independent pixels, as
// the user closes it.
using KeepHistorySizeFunction = void (*)(int width, int height);

// How the window is sized: the size it was last closed at (0 x 0 when none
// was kept), and where to tell its size when it closes (null: nowhere).
struct HistoryWindowSizing {
  int keptWidth = 0;
  int keptHeight = 0;
  KeepHistorySizeFunction keep = nullptr;
};

}  // namespace history
