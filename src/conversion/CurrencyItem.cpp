// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/CurrencyItem.h"

std::u16string CurrencyItemText(std::u16string_view code, std::u16string_view name) {
  std::u16string text;
  text.reserve(code.size() + 1 + name.size());
  text.append(code).append(u" ").append(name);
  return text;
}

std::u16string_view CurrencyItemCode(std::u16string_view itemText) { return itemText.substr(0, 3); }

