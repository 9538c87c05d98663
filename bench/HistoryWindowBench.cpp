// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the rate history window on a kept 90-day file: the file read and
// refused or taken by the feed's reader, the chart of three currencies
// worked out, the window built, shown and drawn once, and closed.
//
// Its floor is a window of the same kind with nothing to draw: a dialog
// holding an empty Qt Charts view, the two text lines and the Close button,
// at the same size, shown and drawn once and closed. No history window can
// cost less than that, so the ratio is what reading and drawing the history
// adds.
#include <benchmark/benchmark.h>

#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include <filesystem>
#include <string>

#include "support/TempDir.h"
#include "ui/history/HistoryWindow.h"
#include "update/HistoryChart.h"
#include "update/HistoryFile.h"

namespace {

// The fixture kept in a folder of the run's own, removed at the end.
struct KeptFile {
  KeptFile() { std::filesystem::copy_file(TARVELO_HISTORY_FILE, folder.File("history.xml")); }
  std::u16string DevicePath() const { return folder.devicePath() + u"\\history.xml"; }
  testing_support::TempDir folder;
};

void Draw(QWidget& window) {
  window.show();
  benchmark::DoNotOptimize(window.grab());
  window.close();
}

void BM_OpenHistoryWindow(benchmark::State& state) {
  static const KeptFile file;
  const std::u16string path = file.DevicePath();
  for (auto _ : state) {
    const auto kept = ReadKeptHistory(path);
    if (!kept) {
      state.SkipWithError("the kept history was refused");
      return;
    }
    const HistoryChart chart = BuildHistoryChart(*kept, u"EUR", u"USD", u"JPY");
    history::HistoryWindow window(chart, nullptr);
    Draw(window);
  }
}

void BM_EmptyHistoryWindowFloor(benchmark::State& state) {
  // The size the real window opens at.
  const QSize size = history::HistoryWindow(HistoryChart{}, nullptr).sizeHint();
  for (auto _ : state) {
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Rates up to 18 December 2026")));
    layout->addWidget(new QChartView(new QChart));
    layout->addWidget(new QLabel(QStringLiteral("Fri 18 Dec 2026: 1 EUR = 1.0412 USD, 162.03 JPY")));
    layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Close));
    window.resize(size);
    Draw(window);
  }
}

}  // namespace

BENCHMARK(BM_OpenHistoryWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EmptyHistoryWindowFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
