// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/AmountText.h"

// Cleans the text in one pass: "1.2.3" becomes "1.23" with removedAny set, while ".5" becomes
// "0.5" with it unset, since nothing was dropped.
NormalisedAmount NormaliseAmount(std::u16string_view text) {
  NormalisedAmount result{u"", false};
  result.text.reserve(text.size() + 1);
  bool pointKept = false;
  for (const char16_t c : text) {
    if (IsAmountDigit(c) || (c == u'.' && !pointKept)) {
      result.text.push_back(c);
      pointKept = pointKept || c == u'.';
    } else {
      result.removedAny = true;
    }
  }
  if (!result.text.empty() && result.text.front() == u'.') result.text.insert(result.text.begin(), u'0');
  return result;
}
