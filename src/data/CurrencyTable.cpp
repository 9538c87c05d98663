// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/CurrencyTable.h"

#include <utility>

void CCurrencyTable::Clear() {
  codes_.clear();
  names_.clear();
  rates_.clear();
}

void CCurrencyTable::AppendRow(std::u16string code, std::u16string name, std::u16string rate) {
  codes_.push_back(std::move(code));
  names_.push_back(std::move(name));
  rates_.push_back(std::move(rate));
}
