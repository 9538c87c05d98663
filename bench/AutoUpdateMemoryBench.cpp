// SPDX-License-Identifier: GPL-3.0-or-later
// The resident memory of a process before and after automatic updates from
// a loopback update host, each in the three steps the window takes (its
// preparation, the fetch on a thread of its own, the keeping of the list),
// and the most it held while a download ran. This binary links no libcurl
// and no TLS library: what the update brings in is the HTTP module's, and
// the memory after, taken once the module's grace period has ended, is what
// its unload gave back.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "UpdateSetting.h"
#include "update/CRateUpdater.h"

namespace {

bool ModuleMapped() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find("tarvelo-http.so") != std::string::npos) return true;
  }
  return false;
}

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return 0;
}

void BM_AutomaticUpdateMemory(benchmark::State& state) {
  bench::UpdateSetting setting(TARVELO_SHIPPED_LIST);
  CRateUpdater updater(setting.dialog);
  const long before = ResidentKb();
  long during = before;
  bool updated = true;
  for (auto _ : state) {
    std::unique_ptr<CRateUpdater::QuietUpdate> update = updater.PrepareQuietUpdate();
    std::atomic<bool> fetched{false};
    // Sampled while the fetch runs: the module is unloaded before it returns.
    std::thread sampler([&] {
      while (!fetched) {
        during = std::max(during, ResidentKb());
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
    });
    std::thread fetch([&] {
      updater.RunQuietUpdate(*update);
      fetched = true;
    });
    fetch.join();
    sampler.join();
    updater.KeepQuietUpdate(*update);
    updated = updated && update->outcome == CRateUpdater::QuietOutcome::Updated;
  }
  // The module goes a grace period after the last download.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (ModuleMapped() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  state.counters["before_rss_kb"] = static_cast<double>(before);
  state.counters["during_rss_kb"] = static_cast<double>(during);
  state.counters["after_rss_kb"] = static_cast<double>(ResidentKb());
  state.SetLabel(!updated ? "FAILED" : ModuleMapped() ? "module still mapped" : "updated");
}

}  // namespace

BENCHMARK(BM_AutomaticUpdateMemory)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
