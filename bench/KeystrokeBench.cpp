// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke in an amount field: the field's change handler runs the
// engine, which converts into the other two fields and writes the edited
// field back (the text holds a "."), so all three fields are written and every
// write raises its own notification. The test view's logging is included.
#include <benchmark/benchmark.h>

#include <string>

#include "conversion/ConversionEngine.h"
#include "support/ConverterStart.h"
#include "support/TestConverterView.h"

namespace {

using testing_support::TestConverterView;

void Keystroke(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  testing_support::LoadCurrencyRecords({{"EUR", "Euro", "0.6412"},
                                        {"JPY", "Japanese Yen", "104.25"},
                                        {"GBP", "Pound Sterling", "0.5061"},
                                        {"CHF", "Swiss Franc", "1.0213"}});
  TestConverterView view;
  testing_support::StartConverter(view, {u"USD", u"EUR", u"JPY"}, u"12.5");
  const std::u16string texts[] = {u"12.5", u"12.75"};

  view.Type(k, texts[0]);
  if (view.Calls({TestConverterView::Op::SetAmount}).size() != 3) {
    state.SkipWithError("a keystroke does not write three fields");
    return;
  }

  std::size_t next = 1;
  for (auto _ : state) {
    view.ClearLog();
    view.Type(k, texts[next]);
    next ^= 1;
    benchmark::DoNotOptimize(view.Amount(1));
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(Keystroke)->ArgName("field")->DenseRange(1, 3);

}  // namespace
