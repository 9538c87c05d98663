// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/TypedNumber.h"

#include <string>

#include "conversion/AmountCalculation.h"
#include "conversion/AmountText.h"
#include "conversion/WrittenAmount.h"
#include "data/NumberText.h"

namespace {

// Tries the forms of a number in a fixed order, calculation, written amount, plain number, on the
// text without its outer spaces.
std::u16string_view Trimmed(std::u16string_view text) {
  while (!text.empty() && IsAmountSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsAmountSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<double> ReadTypedNumber(std::u16string_view text, bool decimalComma) {
  text = Trimmed(text);
  // A text of spaces alone is empty by now and gives nothing.
  if (text.empty()) return std::nullopt;
  // Whatever is taken for a calculation ends here: one that yields nothing is not tried as another
  // form.
  if (IsCalculation(text)) return EvaluateCalculation(text, decimalComma);
  if (const auto written = ReadWrittenAmount(text, decimalComma)) return StringToDouble(*written);
  // A plain number: the field's own clean-up must find nothing to drop.
  const NormalisedAmount plain = NormaliseAmount(text);
  // A cleaned text that still ends in "." is refused too.
  if (plain.removedAny || plain.text.empty() || plain.text.back() == u'.') return std::nullopt;
  return StringToDouble(plain.text);
}
