// SPDX-License-Identifier: GPL-3.0-or-later
// The main of a benchmark of widgets: one application for all its runs, on
// the offscreen platform unless QT_QPA_PLATFORM names another (bench/run
// names xcb for those timed on a private X server).
#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
