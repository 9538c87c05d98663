// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a currency list from its bytes, as a start or an update does: the
// parse into the table with the decoding from the default code page. Beside it
// two floors over the same bytes: the cheapest possible look (one memmem pass
// that finds every record's closing tag), and a minimal builder of the same
// table (each record's three fields found with memmem and decoded straight
// into three lists, with no check beyond the tags being there).
// And the rate history of 90 days read by the feed's reader, beside a minimal
// reader of the same file into the same dated sets of rates
// (bench/MinimalHistory.cpp), which checks nothing beyond finding them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "MinimalHistory.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "feed/FileBytes.h"
#include "feed/RateHistory.h"
#include "platform/text/CodePage.h"

namespace {

std::string GeneratedList(std::size_t targetBytes) {
  std::string text = "<date>6 July 2026</date>\n<version>0.7.4</version>\n";
  for (int i = 0; text.size() < targetBytes; ++i) {
    const std::string code = {static_cast<char>('A' + i % 26), static_cast<char>('A' + i / 26 % 26),
                              static_cast<char>('A' + i / 676 % 26)};
    text.append("<currency>\n<code><![CDATA[").append(code).append("]]></code>\n<name><![CDATA[Currency ").append(code);
    text.append("]]></name>\n<rate>").append(std::to_string(1.0 + i * 0.001)).append("</rate>\n</currency>\n");
  }
  return text + "</list>\n";
}

const std::string& List(std::int64_t megabytes) {
  static const std::string one = GeneratedList(1u << 20);
  static const std::string ten = GeneratedList(10u << 20);
  return megabytes == 1 ? one : ten;
}

void BM_ParseCurrencyList(benchmark::State& state) {
  const std::string& bytes = List(state.range(0));
  for (auto _ : state) {
    ParseCurrencyListBytes(bytes);
    benchmark::DoNotOptimize(g_currencyTable.codes().size());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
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

// The text between `open` and `close` at or after `at`, decoded; `at` moves
// past `close`. False when either tag is missing.
bool TakeField(const char*& at, const char* end, std::string_view open, std::string_view close, std::u16string* value) {
  const auto* from = static_cast<const char*>(memmem(at, static_cast<std::size_t>(end - at), open.data(), open.size()));
  if (from == nullptr) return false;
  from += open.size();
  const auto* to =
      static_cast<const char*>(memmem(from, static_cast<std::size_t>(end - from), close.data(), close.size()));
  if (to == nullptr) return false;
  value->resize(static_cast<std::size_t>(to - from));
  for (std::size_t i = 0; i < value->size(); ++i)
    (*value)[i] = platform::DecodeCodePageByte(static_cast<unsigned char>(from[i]));
  at = to + close.size();
  return true;
}

void BM_MinimalBuilderFloor(benchmark::State& state) {
  const std::string& bytes = List(state.range(0));
  std::vector<std::u16string> codes;
  std::vector<std::u16string> names;
  std::vector<std::u16string> rates;
  for (auto _ : state) {
    codes.clear();
    names.clear();
    rates.clear();
    const char* at = bytes.data();
    const char* end = bytes.data() + bytes.size();
    std::u16string code;
    std::u16string name;
    std::u16string rate;
    while (TakeField(at, end, "<code><![CDATA[", "]]></code>", &code) &&
           TakeField(at, end, "<name><![CDATA[", "]]></name>", &name) &&
           TakeField(at, end, "<rate>", "</rate>", &rate)) {
      codes.push_back(code);
      names.push_back(name);
      rates.push_back(rate);
    }
    benchmark::DoNotOptimize(codes.size());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
  state.counters["rows"] = static_cast<double>(codes.size() + 1);
}

void BM_ParseHistory(benchmark::State& state) {
  static const std::string bytes = feed::ReadFileBytes(TARVELO_HISTORY_FILE, feed::kMaxRateFileBytes);
  for (auto _ : state) benchmark::DoNotOptimize(feed::ReadRateHistory(bytes, "history").days.size());
  // No counter of its own: the CSV output takes its columns from the first
  // benchmark's counters ("rows") and refuses a run that brings another.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void BM_MinimalHistoryFloor(benchmark::State& state) {
  static const std::string bytes = feed::ReadFileBytes(TARVELO_HISTORY_FILE, feed::kMaxRateFileBytes);
  const feed::RateHistory read = feed::ReadRateHistory(bytes, "history");
  const feed::RateHistory floor = bench::ReadHistoryMinimally(bytes);
  const auto sameDay = [](const feed::ReferenceRates& a, const feed::ReferenceRates& b) {
    return a.date == b.date && a.rates.size() == b.rates.size() && a.rates.back().code == b.rates.back().code &&
           a.rates.back().perEuro == b.rates.back().perEuro;
  };
  if (!std::equal(read.days.begin(), read.days.end(), floor.days.begin(), floor.days.end(), sameDay)) {
    return state.SkipWithError("the minimal reader reads other days");
  }
  for (auto _ : state) benchmark::DoNotOptimize(bench::ReadHistoryMinimally(bytes).days.size());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

}  // namespace

BENCHMARK(BM_ParseCurrencyList)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemmemFloor)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinimalBuilderFloor)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseHistory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinimalHistoryFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
