// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/outside/ListRates.h"

namespace ui {

// What a search of the desktop asks for when it asks for a conversion:
// "100 eur", "100 eur usd", "100 € in yen", "chf 50", "2*50 gbp".
struct ConversionTerms {
  std::u16string amount;        // the amount's text, for the engine to read
  std::size_t from = 0;         // the table row of the first currency named
  std::vector<std::size_t> to;  // of the others; empty: the user's three
};

// The longest search text read as a conversion: longer ones are no amount
// a person types, and are turned away before anything is read.
inline constexpr std::size_t kLongestSearch = 200;

// The words of a search (as the shell splits them, or one text that
// KRunner gives whole) read as a conversion: a currency is a code the list
// holds (in any case), a sign ("€", "$", "£", "¥", also stuck to the
// number) or the word of a common one ("euro", "dollars", "yen", …); "in",
// "to", "into", "as" and "=" join; what is left is the amount, which must
// hold a digit. Nothing for any other search, for a control character or
// for a text longer than kLongestSearch.
std::optional<ConversionTerms> ReadConversionTerms(const std::vector<std::u16string>& words, const ListRates& rates);

}  // namespace ui
