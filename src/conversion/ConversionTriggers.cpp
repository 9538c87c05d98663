// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/ConversionTriggers.h"

#include <array>
#include <string>
#include <vector>

#include "conversion/ConversionEngine.h"
#include "conversion/CurrencyItem.h"
#include "conversion/PickByCode.h"
#include "data/AppGlobals.h"
#include "data/CurrencyTable.h"
#include "data/SettingsStore.h"

namespace {

// Turns the dialog's notifications into runs of the conversion engine. An edited amount, a picked
// currency and a reloaded table all end in Recalculate, with the column whose amount is the
// source. The engine's own writes come back here as change notifications before SetAmountText
// returns; g_bRecalcReady and g_nRecalcSource tell them from the user's edits.
void OnUpdateAmount(ConverterView& view, int k) {
  // Returning before the Forget below keeps the exact amount that the engine notes for a field
  // just before it writes the text.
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
  // k is both the setting's index and the column number, so Currency1 to Currency3 have to stay 1
  // to 3.
  g_appGlobals.settingValues[static_cast<std::size_t>(k)] = DecimalText(view.GetCurrencySelection(k));
  NoteChangedByUser(static_cast<AppGlobals::Setting>(k));
  SetCodeLabelFromList(view, k);
  // No Forget here, unlike for an edit: a field the engine wrote still converts from its exact
  // amount after a pick.
  Recalculate(view, k);
}

}  // namespace

void OnUpdateAmount1(ConverterView& view) { OnUpdateAmount(view, 1); }
void OnUpdateAmount2(ConverterView& view) { OnUpdateAmount(view, 2); }
void OnUpdateAmount3(ConverterView& view) { OnUpdateAmount(view, 3); }

void OnSelChangeCurrency1(ConverterView& view) { OnSelChangeCurrency(view, AppGlobals::Currency1); }
void OnSelChangeCurrency2(ConverterView& view) { OnSelChangeCurrency(view, AppGlobals::Currency2); }
void OnSelChangeCurrency3(ConverterView& view) { OnSelChangeCurrency(view, AppGlobals::Currency3); }

std::vector<std::u16string> FillCurrencyLists(ConverterView& view) {
  // The rows are the same length in every table the reader builds; the item
  // texts stop at the end of names all the same.
  std::vector<std::u16string> texts = CurrencyItemTexts(g_currencyTable);
  view.AddCurrencyItems(texts);
  return texts;
}

void RefreshCurrencyLists(ConverterView& view, int source) {
  std::array<int, 4> positions{};
  std::array<std::u16string, 4> codes;
  // Positions and codes must be read before the lists are cleared, because clearing loses the
  // selection and its text.
  for (int k = 1; k <= 3; ++k) {
    positions[k] = view.GetCurrencySelection(k);
    codes[k] = std::u16string(CurrencyItemCode(view.GetCurrencyText(k)));
  }
  for (int k = 1; k <= 3; ++k) view.ClearCurrencyList(k);

  const std::vector<std::u16string> texts = CurrencyItemTexts(g_currencyTable);
  view.AddCurrencyItems(texts);

  // SelectCurrency raises no notification, so the settings keep their values, and the labels and
  // amounts need the explicit calls that follow.
  for (int k = 1; k <= 3; ++k) view.SelectCurrency(k, PickByCode(texts, codes[k], positions[k]));
  for (int k = 1; k <= 3; ++k) SetCodeLabelFromList(view, k);
  Recalculate(view, source);
}
