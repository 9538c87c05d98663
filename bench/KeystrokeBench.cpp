// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke in an amount field: the field's change handler runs the
// engine, which converts into the other two fields and writes the edited
// field back (the text holds a "."), so all three fields are written and every
// write raises its own notification. The test view's logging is included. The
// table holds 5 currencies, and 30 000 in one more run of field 1.
//
// Its floor is the same keystroke with the engine's work already done: the
// user's edit and its notification, then the very writes and caret moves the
// engine made for that text, replayed through the same view with the engine
// not armed (each write's notification is turned away by the same guard test
// as in the real run). No implementation of a keystroke can do less than
// show its three results, so the ratio is what the engine itself costs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "conversion/ConversionEngine.h"
#include "support/ConverterStart.h"
#include "support/TestConverterView.h"

namespace {

using testing_support::TestConverterView;

const std::u16string kTexts[] = {u"12.5", u"12.75"};

// The table: `rows` in all, the four currencies last, after as many others
// as it takes, so that finding their codes in a long table costs what it costs.
void StartView(TestConverterView& view, std::int64_t rows) {
  std::vector<testing_support::ListRecord> records;
  for (std::int64_t i = 5; i < rows; ++i) {
    const std::string number = std::to_string(i);
    records.push_back({std::string("X").append(number), std::string("Other ").append(number), "2"});
  }
  for (const testing_support::ListRecord& record : {testing_support::ListRecord{"EUR", "Euro", "0.6412"},
                                                    testing_support::ListRecord{"JPY", "Japanese Yen", "104.25"},
                                                    testing_support::ListRecord{"GBP", "Pound Sterling", "0.5061"},
                                                    testing_support::ListRecord{"CHF", "Swiss Franc", "1.0213"}}) {
    records.push_back(record);
  }
  testing_support::LoadCurrencyRecords(records);
  testing_support::StartConverter(view, {u"USD", u"EUR", u"JPY"}, u"12.5");
}

void Keystroke(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  TestConverterView view;
  StartView(view, state.range(1));

  view.Type(k, kTexts[0]);
  if (view.Calls({TestConverterView::Op::SetAmount}).size() != 3) {
    state.SkipWithError("a keystroke does not write three fields");
    return;
  }

  std::size_t next = 1;
  for (auto _ : state) {
    view.ClearLog();
    view.Type(k, kTexts[next]);
    next ^= 1;
    benchmark::DoNotOptimize(view.Amount(1));
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(Keystroke)->ArgNames({"field", "rows"})->ArgsProduct({{1, 2, 3}, {5}})->Args({1, 30000});

void KeystrokeFloor(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  TestConverterView view;
  StartView(view, state.range(1));

  // What the engine wrote for each text, taken from a real run.
  std::vector<TestConverterView::Call> writes[2];
  for (std::size_t i = 0; i < 2; ++i) {
    view.ClearLog();
    view.Type(k, kTexts[i]);
    writes[i] = view.Writes();
  }
  if (writes[0].size() != 4 || writes[1].size() != 4) {
    state.SkipWithError("a keystroke does not make three writes and a caret move");
    return;
  }
  testing_support::DisarmEngine();

  std::size_t next = 0;
  for (auto _ : state) {
    view.ClearLog();
    view.Type(k, kTexts[next]);
    for (const auto& call : writes[next]) {
      if (call.op == TestConverterView::Op::SetAmount) {
        view.SetAmountText(call.k, call.text);
      } else {
        view.PlaceAmountCaret(call.k, static_cast<std::size_t>(call.value));
      }
    }
    next ^= 1;
    benchmark::DoNotOptimize(view.Amount(1));
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(KeystrokeFloor)->ArgNames({"field", "rows"})->ArgsProduct({{1, 2, 3}, {5}})->Args({1, 30000});

}  // namespace
