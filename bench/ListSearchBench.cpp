// SPDX-License-Identifier: GPL-3.0-or-later
// One character typed into an open currency list of 164 or 30 000 items,
// which narrows it from "p" to "pe": the key into the open list, the search
// over codes, name words and countries (iso-codes' names, Qt's locale data),
// the shown items replaced, the text and count shown and named for a screen
// reader.
//
// Its floor is a plain filter over the same item texts: Qt's own filter
// model (a case-insensitive "contains") over a string list model, shown in a
// list view of the same kind, given the same text. The ratio is what the
// word and country search costs beyond filtering at all.
//
// Each also reports, as heap_kb, how much more heap the process holds once
// the filled list is first narrowed: the search's index and shown items
// against the filter's mapping.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QTest>

#include <iterator>

#include "platform/qt/ControlWidgets.h"
#include "ui/search/CurrencySearch.h"
#include "ui/search/SearchPopup.h"

namespace {

// Names in the form of real ones: a people's adjective and a unit.
const char* const kAdjectives[] = {"Argentine", "Chilean", "Swiss",    "Indian", "Mexican", "Philippine", "Swedish",
                                   "Pakistan",  "Danish",  "Egyptian", "Kenyan", "Polish",  "Thai"};
const char* const kUnits[] = {"Peso",  "Dollar", "Franc",    "Rupee", "Dinar",
                              "Krona", "Pound",  "Shilling", "Rial",  "Lira"};

// `count` items, "code name", in list order; the three-letter codes run
// from AAA, so that the real ones among them have their countries.
QStringList ItemTexts(int count) {
  QStringList items;
  for (int i = 0; i < count; ++i) {
    QString code;
    if (i < 26 * 26 * 26) {
      const char16_t letters[] = {static_cast<char16_t>(u'A' + i / 676), static_cast<char16_t>(u'A' + i / 26 % 26),
                                  static_cast<char16_t>(u'A' + i % 26)};
      code = QString::fromUtf16(letters, 3);
    } else {
      code = QStringLiteral("X%1").arg(i);
    }
    items.append(code + u' ' + QLatin1String(kAdjectives[i % std::size(kAdjectives)]) + u' ' +
                 QLatin1String(kUnits[i / 7 % std::size(kUnits)]));
  }
  items.sort();
  return items;
}

// The heap in use, in KiB: what a search holds, whatever pages the
// allocator happens to have kept from the list's filling.
double HeapInUseKb() {
  const struct mallinfo2 heap = ::mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024.0;
}

void TypeCharacter(QWidget* widget, Qt::Key key, const QString& text) {
  QTest::sendKeyEvent(QTest::Click, widget, key, text, Qt::NoModifier);
}

void BM_TypeIntoOpenList(benchmark::State& state) {
  const QStringList items = ItemTexts(static_cast<int>(state.range(0)));
  ui::CurrencySearch search;
  platform::DropDownList list(nullptr, true);
  list.AddItemTexts(items);
  list.SetPopup(ui::SearchPopupMaker(&search));
  list.show();
  const double before = HeapInUseKb();
  list.showPopup();
  QAbstractItemView* open = list.OpenItemView();
  TypeCharacter(open, Qt::Key_P, QStringLiteral("p"));
  TypeCharacter(open, Qt::Key_E, QStringLiteral("e"));
  state.counters["heap_kb"] = HeapInUseKb() - before;
  const int narrowed = open->model()->rowCount();
  if (narrowed == 0 || narrowed >= items.size()) {
    state.SkipWithError("\"pe\" does not narrow the list");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    TypeCharacter(open, Qt::Key_Backspace, {});
    state.ResumeTiming();
    TypeCharacter(open, Qt::Key_E, QStringLiteral("e"));
  }
  state.counters["shown"] = narrowed;
  list.hidePopup();
}

BENCHMARK(BM_TypeIntoOpenList)->Arg(164)->Arg(30000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PlainFilterFloor(benchmark::State& state) {
  QStringListModel model(ItemTexts(static_cast<int>(state.range(0))));
  const double before = HeapInUseKb();
  QSortFilterProxyModel filter;
  filter.setSourceModel(&model);
  filter.setFilterCaseSensitivity(Qt::CaseInsensitive);
  QListView view;
  view.setUniformItemSizes(true);
  view.setModel(&filter);
  view.show();
  filter.setFilterFixedString(QStringLiteral("p"));
  filter.setFilterFixedString(QStringLiteral("pe"));
  state.counters["heap_kb"] = HeapInUseKb() - before;
  for (auto _ : state) {
    state.PauseTiming();
    filter.setFilterFixedString(QStringLiteral("p"));
    state.ResumeTiming();
    filter.setFilterFixedString(QStringLiteral("pe"));
  }
  state.counters["shown"] = filter.rowCount();
}

BENCHMARK(BM_PlainFilterFloor)->Arg(164)->Arg(30000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
