// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the rate history on a kept 90-day file, from the command to the
// chart drawn on a real X server (bench/run starts a private Xvfb of
// 1024 x 768 and names xcb as the platform): the file read (parsed by the
// feed's reader only when its bytes are not those last read), the chart of
// three currencies worked out, the kept size asked of the settings store,
// the window opened through the history module's entry and drawn once.
//
// Its floor does the same job the least way: the same file read and, when
// its bytes are not those last read, parsed by a minimal reader
// (bench/MinimalHistory.cpp), the same pair worked out by a plain division,
// and the same series, axes and marks drawn by a Qt Charts window in a module
// of its own (bench/MinimalChartModule.cpp) entered the same way, at the same
// size. Nothing of either chart is made before the clock starts. Closing
// either window is not timed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "HistoryWindowDrawn.h"
#include "MinimalHistory.h"
#include "data/HistoryWindowSize.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"
#include "update/HistoryChart.h"
#include "update/HistoryFile.h"

namespace {

// The fixture kept in a folder of the run's own, removed at the end, once
// as it is and once with a line more at its end (the same history in other
// bytes), and a settings store of its own that keeps the size the window
// opens at on this screen when none is kept.
struct KeptFile {
  KeptFile() {
    std::filesystem::copy_file(TARVELO_HISTORY_FILE, folder.File("history.xml"));
    std::filesystem::copy_file(TARVELO_HISTORY_FILE, folder.File("changed.xml"));
    std::ofstream(folder.File("changed.xml"), std::ios::app) << "\n";
    SaveHistoryWindowSize({640, 461});
  }
  testing_support::TempDir folder;
  testing_support::TempDir config;
  testing_support::ScopedEnvironment hive{"XDG_CONFIG_HOME", config.path()};
};

const KeptFile& Kept() {
  static const KeptFile file;
  return file;
}

// The two files opened in turn: with changed:1 every opening finds other
// bytes than the last one read, so that each parses the file, as the first
// opening of a run does.
std::string TurnFile(const benchmark::State& state, std::size_t turn) {
  return Kept().folder.File(turn % 2 == 1 && state.range(0) != 0 ? "changed.xml" : "history.xml");
}

std::u16string DevicePathOf(const std::string& file) {
  return Kept().folder.devicePath() + u"\\" + std::filesystem::path(file).filename().u16string();
}

void BM_OpenHistoryWindow(benchmark::State& state) {
  const history::OpenHistoryWindowFunction open = bench::HistoryEntry();
  if (open == nullptr) return state.SkipWithError("no history module");
  std::size_t turn = 0;
  for (auto _ : state) {
    const auto kept = ReadKeptHistory(DevicePathOf(TurnFile(state, turn++)));
    if (!kept) return state.SkipWithError("the kept history was refused");
    const HistoryChart chart = BuildHistoryChart(*kept, u"EUR", u"USD", u"JPY");
    if (!bench::OpenDrawnAndClose(state, open, chart, bench::KeptWindowSizing())) return;
  }
}

void BM_MinimalChartWindowFloor(benchmark::State& state) {
  const history::OpenHistoryWindowFunction open = bench::FloorEntry();
  if (open == nullptr) return state.SkipWithError("no module");
  bench::KeptHistoryFloor reader;
  const history::HistoryWindowSizing sizing =
      bench::HistoryWindowSizeFor(bench::ChartMinimally(reader.Read(TurnFile(state, 0)), {}, "EUR", "USD", "JPY"));
  if (sizing.keptWidth == 0) return state.SkipWithError("the history was not drawn");
  std::size_t turn = 0;
  for (auto _ : state) {
    const HistoryChart chart = bench::ChartMinimally(reader.Read(TurnFile(state, turn++)), {}, "EUR", "USD", "JPY");
    if (chart.lines.size() != 2) return state.SkipWithError("the floor found other lines");
    if (!bench::OpenDrawnAndClose(state, open, chart, sizing)) return;
  }
}

}  // namespace

BENCHMARK(BM_OpenHistoryWindow)->ArgName("changed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MinimalChartWindowFloor)->ArgName("changed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
