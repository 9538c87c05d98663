// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/CurrencyItem.h"

#include <algorithm>

#include "data/CurrencyTable.h"
#include "platform/text/ShownText.h"

// Builds the "code name" texts of the currency lists from the table's columns and cuts the code
// back out of them. The cut relies on the code standing first with three characters, so the layout
// made here and CurrencyItemCode must change together.
std::u16string CurrencyItemText(std::u16string_view code, std::u16string_view name) {
  std::u16string text;
  text.reserve(code.size() + 1 + name.size());
  text.append(code).append(u" ").append(name);
  return text;
}

std::vector<std::u16string> CurrencyItemTexts(const CCurrencyTable& table) {
  const auto& codes = table.codes();
  const auto& names = table.names();
  std::vector<std::u16string> texts;
  texts.reserve(std::min(codes.size(), names.size()));
  for (std::size_t i = 0; i < codes.size() && i < names.size(); ++i) {
    if (table.IsOwnRow(i)) {
      // The remark is added to the name, behind the code, so CurrencyItemCode still finds the
      // code.
      texts.push_back(CurrencyItemText(codes[i], platform::Filled(platform::ShownText("CurrencyItem", "%1 (your rate)"),
                                                                  {names[i]})));
    } else {
      texts.push_back(CurrencyItemText(codes[i], names[i]));
    }
  }
  return texts;
}

// The result points into itemText and must be copied before that text goes away.
std::u16string_view CurrencyItemCode(std::u16string_view itemText) { return itemText.substr(0, 3); }
