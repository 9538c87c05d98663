// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/DetachedView.h"

// What a conversion outside the window gives: the amount read and the
// converted amount, both in the engine's form.
struct PairConversion {
  std::u16string amount;  // what was read ("2*50" gives "100")
  std::u16string value;
};

// Amounts converted as the window converts them, over three lists filled
// from the currency table as the window fills its own: an amount field's
// text read as the window reads it (a price, digit groups, a small
// calculation, which counts as completed), then the engine's conversion and
// digits. Made after the table was loaded; made anew after it changed.
class PairConverter {
 public:
  PairConverter();

  // The lists' items, in the order the window shows them.
  const std::vector<std::u16string>& Items() { return view_.Items(1); }

  // The amount in `amountText`, taken in the currency of table row
  // `fromRow`, in that of `toRow`. Nothing when the text gives no amount:
  // empty, no number, a calculation that is incomplete or invalid, or a row
  // outside the table. An amount of zero converts to "0".
  std::optional<PairConversion> Convert(std::u16string_view amountText, std::size_t fromRow, std::size_t toRow);

 private:
  DetachedView view_;
  std::vector<int> positionOfRow_;  // each row's item in the lists
};
