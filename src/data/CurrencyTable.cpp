// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/CurrencyTable.h"

#include <utility>

void CCurrencyTable::Clear() {
  codes_.clear();
  names_.clear();
  rates_.clear();
  firstRowOfCode_.clear();
}

void CCurrencyTable::AppendRow(std::u16string code, std::u16string name, std::u16string rate) {
  // A code seen before keeps the row it first came with.
  firstRowOfCode_.try_emplace(code, codes_.size());
  codes_.push_back(std::move(code));
  names_.push_back(std::move(name));
  rates_.push_back(std::move(rate));
}

void CCurrencyTable::Reserve(std::size_t rows) {
  codes_.reserve(rows);
  names_.reserve(rows);
  rates_.reserve(rows);
  firstRowOfCode_.reserve(rows);
}

std::optional<std::size_t> CCurrencyTable::FindCode(std::u16string_view code) const {
  const auto found = firstRowOfCode_.find(std::u16string(code));
  if (found == firstRowOfCode_.end()) return std::nullopt;
  return found->second;
}
