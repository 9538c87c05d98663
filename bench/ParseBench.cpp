// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing a currency list against the cheapest possible look at the same
// bytes: one memmem pass that finds every record's closing tag.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "platform/text/CodePage.h"

namespace {

std::string GeneratedList(std::size_t targetBytes) {
  std::string text = "<date>6 July 2026</date>\n<version>0.7.4</version>\n";
  for (int i = 0; text.size() < targetBytes; ++i) {
    const std::string code = {static_cast<char>('A' + i % 26), static_cast<char>('A' + i / 26 % 26),
                              static_cast<char>('A' + i / 676 % 26)};
    text += "<currency>\n<code><![CDATA[" + code + "]]></code>\n<name><![CDATA[Currency " + code +
            "]]></name>\n<rate>" + std::to_string(1.0 + i * 0.001) + "</rate>\n</currency>\n";
  }
  return text + "</list>\n";
}

const std::string& List(std::int64_t megabytes) {
  static const std::string one = GeneratedList(1u << 20);
  static const std::string ten = GeneratedList(10u << 20);
  return megabytes == 1 ? one : ten;
}

void BM_ParseCurrencyList(benchmark::State& state) {
  const std::u16string text = platform::DecodeCodePage(List(state.range(0)));
  for (auto _ : state) {
    ParseCurrencyList(text);
    benchmark::DoNotOptimize(g_currencyTable.codes().size());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.counters["rows"] = static_cast<double>(g_currencyTable.codes().size());
}

void BM_MemmemFloor(benchmark::State& state) {
  const std::string& bytes = List(state.range(0));
  for (auto _ : state) {
    std::size_t found = 0;
    const char* at = bytes.data();
    const char* end = bytes.data() + bytes.size();
    while (const void* hit = memmem(at, static_cast<std::size_t>(end - at), "</currency>", 11)) {
      ++found;
      at = static_cast<const char*>(hit) + 11;
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

}  // namespace

BENCHMARK(BM_ParseCurrencyList)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemmemFloor)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
