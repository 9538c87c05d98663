// SPDX-License-Identifier: GPL-3.0-or-later
// Judging the history module before it is loaded, as the first "History" of
// a run does: its size, the SHA-256 of its bytes, its owner and the folders
// up to the program's. Beside it the floor: reading the same file once.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "platform/files/FileAccess.h"
#include "platform/module/ModuleCheck.h"
#include "platform/module/ModuleLoader.h"

namespace {

const std::string& HistoryModule() {
  static const std::string path = platform::ModuleBesideProgram("modules/tarvelo-history.so");
  return path;
}

void BM_ModuleCheck(benchmark::State& state) {
  for (auto _ : state) {
    const std::string refusal = platform::ProgramModuleRefusal(HistoryModule());
    if (!refusal.empty()) state.SkipWithError(refusal.c_str());
    benchmark::DoNotOptimize(refusal);
  }
}

void BM_ReadModuleFloor(benchmark::State& state) {
  std::array<char, 64 * 1024> chunk{};
  for (auto _ : state) {
    auto file = platform::ReadableFile::OpenNative(HistoryModule());
    if (!file) state.SkipWithError("the history module does not open");
    std::size_t total = 0;
    for (std::size_t got = chunk.size(); file && got == chunk.size(); total += got) {
      got = file->Read(chunk.data(), chunk.size());
    }
    benchmark::DoNotOptimize(total);
  }
}

BENCHMARK(BM_ModuleCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadModuleFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
