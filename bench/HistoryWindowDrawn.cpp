// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryWindowDrawn.h"

#include <dlfcn.h>

#include <QApplication>
#include <QChartView>
#include <QElapsedTimer>
#include <QEvent>
#include <cstdio>

#include "MinimalHistory.h"
#include "data/HistoryWindowSize.h"
#include "feed/FileBytes.h"
#include "platform/module/ModuleLoader.h"

namespace bench {

namespace {

// Sees the chart view's first paint; the paint is over once the event
// loop's turn that delivered it returns.
class FirstPaint : public QObject {
 public:
  bool seen = false;

 protected:
  // The event is only noted and then passed on with the base class's answer, so the view still
  // paints as it would without the filter.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) seen = true;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

history::OpenHistoryWindowFunction HistoryEntry() {
  std::string problem;
  const void* entry =
      platform::LoadModuleEntry(TARVELO_HISTORY_MODULE, history::kHistoryModuleSymbol, "benchmark", problem);
  if (entry == nullptr) std::fprintf(stderr, "%s\n", problem.c_str());
  // A failed load comes through as a null function pointer with the problem already printed, so
  // callers must test the result before opening anything.
  return reinterpret_cast<history::OpenHistoryWindowFunction>(const_cast<void*>(entry));
}

// The floor's module is the benchmark's own, which the build does not record
// among the program's modules: it is opened as the loader opens a module
// it has judged, once the check is behind it.
history::OpenHistoryWindowFunction FloorEntry() {
  // The handle is never closed, because the returned function pointer is valid only while the
  // module stays mapped.
  void* handle = dlopen(TARVELO_MINIMAL_CHART_MODULE, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return nullptr;
  }
  return reinterpret_cast<history::OpenHistoryWindowFunction>(dlsym(handle, "tarvelo_open_minimal_chart"));
}

QWidget& Parent() {
  // Made on the first call, which therefore needs a QApplication to exist already, and never
  // deleted, so no widget is destroyed during static destruction after the application has gone.
  static QWidget* parent = [] {
    auto* made = new QWidget;
    made->resize(240, 320);
    made->show();
    return made;
  }();
  return *parent;
}

QDialog* WaitUntilDrawn(QWidget& parent) {
  // The window is looked up as a direct child dialog of the parent, so an earlier one must be
  // destroyed before the next is opened or this could find the old one.
  auto* window = parent.findChild<QDialog*>(QString(), Qt::FindDirectChildrenOnly);
  auto* view = window != nullptr ? window->findChild<QChartView*>() : nullptr;
  if (view == nullptr) return nullptr;
  FirstPaint paint;
  // A chart view is a scroll area, whose paint events go to its viewport; a filter on the view
  // itself would miss them.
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
  // processEvents does not deliver deferred deletions posted at this loop level, so they are sent
  // explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  state.ResumeTiming();
}

bool OpenDrawnAndClose(benchmark::State& state, history::OpenHistoryWindowFunction open, const HistoryChart& chart,
                       const history::HistoryWindowSizing& sizing) {
  open(&chart, &sizing, &Parent());
  QDialog* window = WaitUntilDrawn(Parent());
  if (window == nullptr) {
    state.SkipWithError("the chart was not drawn");
    return false;
  }
  CloseUntimed(state, window);
  return true;
}

history::HistoryWindowSizing KeptWindowSizing() {
  const std::optional<WindowSize> size = LoadHistoryWindowSize();
  // With no size kept, both dimensions are 0, the same values HistoryWindowSizeFor passes to open
  // a window without a kept size.
  return {size ? size->width : 0, size ? size->height : 0, nullptr};
}

history::HistoryWindowSizing HistoryWindowSizeFor(const HistoryChart& chart) {
  const history::OpenHistoryWindowFunction open = HistoryEntry();
  if (open == nullptr) return {};
  const history::HistoryWindowSizing none{};
  open(&chart, &none, &Parent());
  QDialog* sized = WaitUntilDrawn(Parent());
  if (sized == nullptr) return {};
  const history::HistoryWindowSizing sizing{sized->width(), sized->height(), nullptr};
  sized->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return sizing;
}

const feed::RateHistory& KeptHistoryFloor::Read(const std::string& path) {
  std::string bytes = feed::ReadFileBytes(path, feed::kMaxRateFileBytes);
  // With changed:0 only the first read parses; with changed:1 the two files differ by a final
  // newline, so each turn parses again. The returned reference shows the new history after the
  // next such call.
  if (bytes != bytes_) {
    history_ = ReadHistoryMinimally(bytes);
    bytes_ = std::move(bytes);
  }
  return history_;
}

}  // namespace bench
