// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the rate history on a kept 90-day file, from the command to the
// chart drawn on a real X server (bench/run starts a private Xvfb of
// 1024 x 768 and names xcb as the platform): the file read (parsed by the
// feed's reader only when its bytes are not those last read), the chart of
// three currencies worked out, the kept size asked of the settings store,
// the window opened through the history module's entry and drawn once.
//
// Its floor is the least a Qt Charts window of the same two lines can do
// (bench/MinimalChartModule.cpp): a chart view, two line series of 65
// points, a date axis and two value axes, in a module entered the same way,
// at the same size, drawn once. The chart it draws is made before the clock
// starts. Closing either window is not timed.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <QApplication>
#include <QChartView>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/HistoryWindowSize.h"
#include "platform/module/ModuleLoader.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"
#include "ui/history/HistoryModuleEntry.h"
#include "update/HistoryChart.h"
#include "update/HistoryFile.h"

namespace {

using history::OpenHistoryWindowFunction;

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
  std::u16string DevicePath() const { return folder.devicePath() + u"\\history.xml"; }
  std::u16string ChangedPath() const { return folder.devicePath() + u"\\changed.xml"; }
  testing_support::TempDir folder;
  testing_support::TempDir config;
  testing_support::ScopedEnvironment hive{"XDG_CONFIG_HOME", config.path()};
};

const KeptFile& Kept() {
  static const KeptFile file;
  return file;
}

OpenHistoryWindowFunction Entry(const char* path, const char* symbol) {
  std::string problem;
  const void* entry = platform::LoadModuleEntry(path, symbol, "benchmark", problem);
  if (entry == nullptr) std::fprintf(stderr, "%s\n", problem.c_str());
  return reinterpret_cast<OpenHistoryWindowFunction>(const_cast<void*>(entry));
}

// The floor's module is the benchmark's own, which the build does not record
// among the program's modules: it is opened as the loader opens a module
// it has judged, once the check is behind it.
OpenHistoryWindowFunction FloorEntry() {
  void* handle = dlopen(TARVELO_MINIMAL_CHART_MODULE, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return nullptr;
  }
  return reinterpret_cast<OpenHistoryWindowFunction>(dlsym(handle, "tarvelo_open_minimal_chart"));
}

// Sees the chart view's first paint; the paint is over once the event
// loop's turn that delivered it returns.
class FirstPaint : public QObject {
 public:
  bool seen = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) seen = true;
    return QObject::eventFilter(watched, event);
  }
};

// The window just opened over `parent`, waited for until its chart has been
// drawn; false when it was not within ten seconds.
QDialog* WaitUntilDrawn(QWidget& parent) {
  auto* window = parent.findChild<QDialog*>(QString(), Qt::FindDirectChildrenOnly);
  auto* view = window != nullptr ? window->findChild<QChartView*>() : nullptr;
  if (view == nullptr) return nullptr;
  FirstPaint paint;
  view->viewport()->installEventFilter(&paint);
  QElapsedTimer waited;
  waited.start();
  while (!paint.seen && waited.elapsed() < 10000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  view->viewport()->removeEventFilter(&paint);
  return paint.seen ? window : nullptr;
}

void CloseUntimed(benchmark::State& state, QDialog* window) {
  state.PauseTiming();
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  state.ResumeTiming();
}

// The window opens over a parent shown as the main dialog is.
QWidget& Parent() {
  static QWidget* parent = [] {
    auto* made = new QWidget;
    made->resize(240, 320);
    made->show();
    return made;
  }();
  return *parent;
}

// With changed:1, every opening finds other bytes than the last one read,
// so that each parses the file, as the first opening of a run does.
void BM_OpenHistoryWindow(benchmark::State& state) {
  const OpenHistoryWindowFunction open = Entry(TARVELO_HISTORY_MODULE, history::kHistoryModuleSymbol);
  if (open == nullptr) return state.SkipWithError("no history module");
  const bool changed = state.range(0) != 0;
  const std::u16string paths[] = {Kept().DevicePath(), changed ? Kept().ChangedPath() : Kept().DevicePath()};
  std::size_t turn = 0;
  for (auto _ : state) {
    const auto kept = ReadKeptHistory(paths[turn++ % 2]);
    if (!kept) return state.SkipWithError("the kept history was refused");
    const HistoryChart chart = BuildHistoryChart(*kept, u"EUR", u"USD", u"JPY");
    const std::optional<WindowSize> size = LoadHistoryWindowSize();
    const history::HistoryWindowSizing sizing{size ? size->width : 0, size ? size->height : 0, nullptr};
    open(&chart, &sizing, &Parent());
    QDialog* window = WaitUntilDrawn(Parent());
    if (window == nullptr) return state.SkipWithError("the chart was not drawn");
    CloseUntimed(state, window);
  }
}

void BM_MinimalChartWindowFloor(benchmark::State& state) {
  const OpenHistoryWindowFunction open = FloorEntry();
  const OpenHistoryWindowFunction history = Entry(TARVELO_HISTORY_MODULE, history::kHistoryModuleSymbol);
  if (open == nullptr || history == nullptr) return state.SkipWithError("no module");
  const auto kept = ReadKeptHistory(Kept().DevicePath());
  if (!kept) return state.SkipWithError("the kept history was refused");
  const HistoryChart chart = BuildHistoryChart(*kept, u"EUR", u"USD", u"JPY");
  // The size the history window opens at.
  const history::HistoryWindowSizing none{};
  history(&chart, &none, &Parent());
  QDialog* sized = WaitUntilDrawn(Parent());
  if (sized == nullptr) return state.SkipWithError("the history was not drawn");
  const history::HistoryWindowSizing sizing{sized->width(), sized->height(), nullptr};
  sized->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (auto _ : state) {
    open(&chart, &sizing, &Parent());
    QDialog* window = WaitUntilDrawn(Parent());
    if (window == nullptr) return state.SkipWithError("the chart was not drawn");
    CloseUntimed(state, window);
  }
}

}  // namespace

BENCHMARK(BM_OpenHistoryWindow)->ArgName("changed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MinimalChartWindowFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
