// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/CurrencyTable.h"

#include <utility>

// Keeps codes, names and rates as parallel columns, with an index from each code to its first row.
// The list's rows come first and the user's own after them, split at ownRowsFrom_. AppendRow moves
// that split to the end, so the list's rows have to be in before the first own row.
void CCurrencyTable::Clear() {
  codes_.clear();
  names_.clear();
  rates_.clear();
  firstRowOfCode_.clear();
  ownRowsFrom_ = 0;
}

void CCurrencyTable::AppendRow(std::u16string code, std::u16string name, std::u16string rate) {
  // A code seen before keeps the row it first came with.
  firstRowOfCode_.try_emplace(code, codes_.size());
  // The index holds its own copy of the code by now, so the text can be moved.
  codes_.push_back(std::move(code));
  names_.push_back(std::move(name));
  rates_.push_back(std::move(rate));
  ownRowsFrom_ = codes_.size();
}

void CCurrencyTable::AppendOwnRow(std::u16string code, std::u16string name, std::u16string rate) {
  // AppendRow would count the new row as the list's, so the split is put back: after 5 list rows,
  // an own row lands at row 5 and ownRowsFrom_ stays 5.
  const std::size_t from = ownRowsFrom_;
  AppendRow(std::move(code), std::move(name), std::move(rate));
  ownRowsFrom_ = from;
}

void CCurrencyTable::RemoveOwnRows() {
  for (std::size_t row = ownRowsFrom_; row < codes_.size(); ++row) {
    const auto found = firstRowOfCode_.find(codes_[row]);
    // An own row may repeat a list code; that index entry names the earlier row and has to stay.
    if (found != firstRowOfCode_.end() && found->second == row) firstRowOfCode_.erase(found);
  }
  codes_.resize(ownRowsFrom_);
  names_.resize(ownRowsFrom_);
  rates_.resize(ownRowsFrom_);
}

bool CCurrencyTable::IsOwnCode(std::u16string_view code) const {
  // Asked of every item as the lists fill: without own rows, no look-up.
  if (ownRowsFrom_ >= codes_.size()) return false;
  const std::optional<std::size_t> row = FindCode(code);
  return row && IsOwnRow(*row);
}

void CCurrencyTable::Reserve(std::size_t rows) {
  codes_.reserve(rows);
  names_.reserve(rows);
  rates_.reserve(rows);
  firstRowOfCode_.reserve(rows);
}

std::optional<std::size_t> CCurrencyTable::FindCode(std::u16string_view code) const {
  // The index is keyed by whole strings, so each look-up copies the view.
  const auto found = firstRowOfCode_.find(std::u16string(code));
  if (found == firstRowOfCode_.end()) return std::nullopt;
  return found->second;
}
