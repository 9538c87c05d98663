// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmarks of the history window share: the modules' entries,
// the parent the window opens over, and the wait until its chart is drawn.

#include <benchmark/benchmark.h>

#include <QDialog>
#include <string>

#include "feed/RateHistory.h"
#include "ui/history/HistoryModuleEntry.h"
#include "update/HistoryChart.h"

namespace bench {

// The history module's entry, loaded as the program loads it.
history::OpenHistoryWindowFunction HistoryEntry();

// The floor's module's entry (bench/MinimalChartModule.cpp).
history::OpenHistoryWindowFunction FloorEntry();

// The window opens over a parent shown as the main dialog is.
QWidget& Parent();

// The window just opened over `parent`, waited for until its chart has been
// drawn; none when it was not within ten seconds.
QDialog* WaitUntilDrawn(QWidget& parent);

// Closes the window, untimed.
void CloseUntimed(benchmark::State& state, QDialog* window);

// Opens the window of `chart` over Parent() through `open`, waits until its
// chart is drawn and closes it untimed; false, the benchmark told so, when
// it was not drawn.
bool OpenDrawnAndClose(benchmark::State& state, history::OpenHistoryWindowFunction open, const HistoryChart& chart,
                       const history::HistoryWindowSizing& sizing);

// The size the program opens the window at: the one kept in the settings.
history::HistoryWindowSizing KeptWindowSizing();

// The size the history window opens at for `chart`, to open the floor's at.
history::HistoryWindowSizing HistoryWindowSizeFor(const HistoryChart& chart);

// The floor's reading of a kept history file: its bytes read and, when they
// differ from those last read, parsed by the minimal reader.
class KeptHistoryFloor {
 public:
  const feed::RateHistory& Read(const std::string& path);

 private:
  std::string bytes_;
  feed::RateHistory history_;
};

}  // namespace bench
