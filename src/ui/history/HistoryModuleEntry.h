// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the history module ("modules/tarvelo-history.so" in the program's
// folder) offers: the rate history window, loaded when the user first opens
// it so that Qt Charts and the Qt OpenGL libraries it pulls in stay out of
// the program's start.

#include "ui/history/HistoryWindowSizing.h"

class QWidget;
struct HistoryChart;

namespace history {

// Opens the window over `parent`, modal to it, drawn from a copy of `chart`
// (which the caller may drop once this returns) at the size `sizing` gives.
// The window deletes itself when closed; the call returns at once.
using OpenHistoryWindowFunction = void (*)(const HistoryChart* chart, const HistoryWindowSizing* sizing,
                                           QWidget* parent);

// Relative to the program's folder, like the HTTP client module.
inline constexpr const char* kHistoryModuleFileName = "modules/tarvelo-history.so";
// The module's one exported function, an OpenHistoryWindowFunction.
inline constexpr const char* kHistoryModuleSymbol = "tarvelo_open_history";

}  // namespace history
