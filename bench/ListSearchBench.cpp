// SPDX-License-Identifier: GPL-3.0-or-later
// Characters typed into an open currency list of 164 or 30 000 items: the key
// into the open list, the search over codes, name words and countries
// (iso-codes' names, Qt's locale data), the shown items replaced, the text
// and count shown and named for a screen reader. Each timed key is the second
// of a two-letter text from a varied sequence ("pe", "do", "fr", ...), its
// first typed untimed after the last text was erased, so that no search
// finds its answer kept from an earlier turn.
//
// Its floor is a QCompleter popup over the same item texts, the least a Qt
// program does to offer matches as the user types: a line edit whose
// completer (case-insensitive, matching anywhere in an item, which holds
// every word start the search matches) shows a list view with uniform item
// sizes, typed the same sequence. QCompleter keeps the matches of each text
// it has seen; it is given a fresh engine before each turn, untimed, so that
// it works them out as the search does.
//
// Each also reports, as heap_kb, how much more heap the process holds once
// the filled list is first narrowed: the search's index and shown items
// against the completer's matches.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <QCompleter>
#include <QLineEdit>
#include <QListView>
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

// The texts typed, each narrowing the lists to some of their items.
const char* const kTexts[] = {"pe", "do", "fr", "ru", "di", "kr", "po", "sh", "ri", "li", "ar",
                              "ch", "sw", "in", "me", "ph", "pa", "da", "eg", "ke", "th"};

void TypeCharacter(QWidget* widget, char letter) {
  const auto key = static_cast<Qt::Key>(Qt::Key_A + (letter - 'a'));
  QTest::sendKeyEvent(QTest::Click, widget, key, QString(QLatin1Char(letter)), Qt::NoModifier);
}

void Erase(QWidget* widget, int count) {
  for (int i = 0; i < count; ++i) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_Backspace, {}, Qt::NoModifier);
}

// Runs the turns: `before` (untimed) then the second letter of the next
// text typed into `typed` (timed). False when the first text narrows
// nothing or everything.
template <typename Shown, typename Before>
void TypeTexts(benchmark::State& state, QWidget* typed, int items, Shown shown, Before before) {
  const double heapBefore = HeapInUseKb();
  before();
  TypeCharacter(typed, kTexts[0][0]);
  TypeCharacter(typed, kTexts[0][1]);
  state.counters["heap_kb"] = HeapInUseKb() - heapBefore;
  const int narrowed = shown();
  if (narrowed == 0 || narrowed >= items) return state.SkipWithError("\"pe\" does not narrow the list");
  std::size_t next = 1;
  for (auto _ : state) {
    state.PauseTiming();
    Erase(typed, 2);
    before();
    const char* text = kTexts[next++ % std::size(kTexts)];
    TypeCharacter(typed, text[0]);
    state.ResumeTiming();
    TypeCharacter(typed, text[1]);
  }
  state.counters["shown"] = narrowed;
}

void BM_TypeIntoOpenList(benchmark::State& state) {
  const QStringList items = ItemTexts(static_cast<int>(state.range(0)));
  ui::CurrencySearch search;
  platform::DropDownList list(nullptr, true);
  list.AddItemTexts(items);
  list.SetPopup(ui::SearchPopupMaker(&search));
  list.show();
  list.showPopup();
  QAbstractItemView* open = list.OpenItemView();
  TypeTexts(
      state, open, static_cast<int>(items.size()), [open] { return open->model()->rowCount(); }, [] {});
  list.hidePopup();
}

BENCHMARK(BM_TypeIntoOpenList)->Arg(164)->Arg(30000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_CompleterFloor(benchmark::State& state) {
  const QStringList items = ItemTexts(static_cast<int>(state.range(0)));
  QLineEdit field;
  auto* completer = new QCompleter(items, &field);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setFilterMode(Qt::MatchContains);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  static_cast<QListView*>(completer->popup())->setUniformItemSizes(true);
  field.setCompleter(completer);
  field.show();
  // A change of case sensitivity gives the completer a new engine, which
  // keeps no matches.
  const auto forget = [completer] {
    completer->setCaseSensitivity(Qt::CaseSensitive);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
  };
  TypeTexts(
      state, &field, static_cast<int>(items.size()), [completer] { return completer->completionCount(); }, forget);
  completer->popup()->hide();
}

BENCHMARK(BM_CompleterFloor)->Arg(164)->Arg(30000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
