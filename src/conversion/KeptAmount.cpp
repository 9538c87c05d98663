// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/KeptAmount.h"

#include "conversion/AmountFormat.h"
#include "data/NumberText.h"

std::u16string AmountToKeep(ConverterView& view, int k) {
  std::u16string shown = view.GetAmountText(k);
  const auto exact = view.WrittenAmounts().Behind(k, shown);
  const double read = StringToDouble(shown);
  // A field that shows 0 keeps what it shows, as a typed 0 does.
  if (!exact || read == *exact || read == 0.0) return shown;
  return PrintExactAmount(*exact);
}

StartAmount StartAmountOf(const std::u16string& kept) {
  if (!HoldsExactDigits(kept)) return {kept, std::nullopt};
  const double amount = StringToDouble(kept);
  return {PrintAmount(amount), amount};
}
