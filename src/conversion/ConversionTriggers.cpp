// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/ConversionTriggers.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "conversion/ConversionEngine.h"
#include "conversion/CurrencyItem.h"
#include "data/AppGlobals.h"
#include "data/CurrencyTable.h"
#include "data/SettingsStore.h"
#include "platform/window/ListOrder.h"

namespace {

void OnUpdateAmount(ConverterView& view, int k) {
  if (!g_bRecalcReady) return;
  const bool otherFieldRunning = g_nRecalcSource >= 1 && g_nRecalcSource <= 3 && g_nRecalcSource != k;
  if (otherFieldRunning) return;
  // Changed by the user, or written by the window: no longer what the engine
  // wrote, so read from its text.
  view.WrittenAmounts().Forget(k);
  Recalculate(view, k);
}

void SetCodeLabelFromList(ConverterView& view, int k) {
  view.SetCodeLabel(k, std::u16string(CurrencyItemCode(view.GetCurrencyText(k))));
}

void OnSelChangeCurrency(ConverterView& view, int k) {
  g_appGlobals.settingValues[static_cast<std::size_t>(k)] = DecimalText(view.GetCurrencySelection(k));
  NoteChangedByUser(static_cast<AppGlobals::Setting>(k));
  SetCodeLabelFromList(view, k);
  Recalculate(view, k);
}

}  // namespace

void OnUpdateAmount1(ConverterView& view) { OnUpdateAmount(view, 1); }
void OnUpdateAmount2(ConverterView& view) { OnUpdateAmount(view, 2); }
void OnUpdateAmount3(ConverterView& view) { OnUpdateAmount(view, 3); }

void OnSelChangeCurrency1(ConverterView& view) { OnSelChangeCurrency(view, AppGlobals::Currency1); }
void OnSelChangeCurrency2(ConverterView& view) { OnSelChangeCurrency(view, AppGlobals::Currency2); }
void OnSelChangeCurrency3(ConverterView& view) { OnSelChangeCurrency(view, AppGlobals::Currency3); }

void FillCurrencyLists(ConverterView& view) {
  // The rows are the same length in every table the reader builds; the item
  // texts stop at the end of names all the same.
  view.AddCurrencyItems(CurrencyItemTexts(g_currencyTable));
}

namespace {

// Refills the lists, each on the position `positionOf` gives from its old
// position and its old item's code, and relabels the columns.
template <class PositionOf>
void RefillCurrencyLists(ConverterView& view, PositionOf positionOf) {
  std::array<int, 4> positions{};
  std::array<std::u16string, 4> codes;
  for (int k = 1; k <= 3; ++k) {
    positions[k] = view.GetCurrencySelection(k);
    codes[k] = std::u16string(CurrencyItemCode(view.GetCurrencyText(k)));
  }
  for (int k = 1; k <= 3; ++k) view.ClearCurrencyList(k);

  FillCurrencyLists(view);

  for (int k = 1; k <= 3; ++k) view.SelectCurrency(k, positionOf(positions[k], codes[k]));
  for (int k = 1; k <= 3; ++k) SetCodeLabelFromList(view, k);
}

}  // namespace

void RefreshCurrencyLists(ConverterView& view) {
  RefillCurrencyLists(view, [](int position, const std::u16string&) { return position; });
  Recalculate(view, 1);
}

void RefreshCurrencyListsKeepingPicks(ConverterView& view, int source) {
  const std::vector<std::u16string> texts = CurrencyItemTexts(g_currencyTable);
  RefillCurrencyLists(view, [&texts](int position, const std::u16string& code) {
    const auto item = std::find_if(texts.begin(), texts.end(), [&](const std::u16string& text) {
      return !code.empty() && CurrencyItemCode(text) == code;
    });
    if (item == texts.end()) return position;
    // Its place in a sorted list: the items that sort before it.
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const std::u16string& text) {
      return platform::ListItemSortsBefore(text, *item);
    }));
  });
  Recalculate(view, source);
}
