// SPDX-License-Identifier: GPL-3.0-or-later
// Judging the history module before it is loaded, as the first "History" of
// a run does: its size, the SHA-256 of its bytes, its owner and the folders
// up to the program's. Beside it the floor: reading the same file once and
// hashing its bytes with libcrypto's SHA-256, the least that tells whether
// the file is the one built.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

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
  const platform::ModuleJudge judge = platform::ProgramModuleJudge();
  for (auto _ : state) {
    const std::string refusal = platform::ModuleRefusal(HistoryModule(), judge.built, judge.topFolder, judge.owner);
    if (!refusal.empty()) state.SkipWithError(refusal.c_str());
    benchmark::DoNotOptimize(refusal);
  }
}

void BM_ReadModuleFloor(benchmark::State& state) {
  std::array<char, 64 * 1024> chunk{};
  for (auto _ : state) {
    auto file = platform::ReadableFile::OpenNative(HistoryModule());
    if (!file) state.SkipWithError("the history module does not open");
    EVP_MD_CTX* digest = EVP_MD_CTX_new();
    EVP_DigestInit_ex(digest, EVP_sha256(), nullptr);
    for (std::size_t got = chunk.size(); file && got == chunk.size();) {
      got = file->Read(chunk.data(), chunk.size());
      EVP_DigestUpdate(digest, chunk.data(), got);
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> sum{};
    unsigned int sumSize = 0;
    EVP_DigestFinal_ex(digest, sum.data(), &sumSize);
    EVP_MD_CTX_free(digest);
    benchmark::DoNotOptimize(sum);
  }
}

BENCHMARK(BM_ModuleCheck)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadModuleFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
