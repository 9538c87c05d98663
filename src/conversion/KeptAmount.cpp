// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/KeptAmount.h"

#include "conversion/AmountFormat.h"
#include "data/NumberText.h"

std::u16string AmountToKeep(ConverterView& view, int k) {
  std::u16string shown = view.GetAmountText(k);
  const auto exact = view.WrittenAmounts().Behind(k, shown);
  // A result that shows 0 may stand for an amount too small for its
  // decimals, which the fields beside it show: it is kept in full too.
  if (!exact || StringToDouble(shown) == *exact) return shown;
  return PrintExactAmount(*exact);
}

StartAmount StartAmountOf(const std::u16string& kept) {
  if (!HoldsExactDigits(kept)) return {kept, std::nullopt};
  const double amount = StringToDouble(kept);
  return {PrintAmount(amount), amount};
}
