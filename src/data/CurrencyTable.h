// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The currencies of the last list file read: three parallel lists of text,
// and an index of the row of each code.
// Row 0 is the base row ("USD", "United States Dollar", "1") whenever the
// table is not empty. Rates stay the file's text and are converted at each use.
// After the file's rows come the user's own currencies (CustomCurrencies.h),
// marked as such; they go with the file's rows at the next Clear.
class CCurrencyTable {
 public:
  // Empties codes, names and rates, in that order, and the index.
  void Clear();
  void AppendRow(std::u16string code, std::u16string name, std::u16string rate);
  // Room for `rows` rows, so that a long list is not moved as it grows.
  void Reserve(std::size_t rows);
  // A row of the user's own, at a rate no list gave.
  void AppendOwnRow(std::u16string code, std::u16string name, std::u16string rate);
  // Takes the user's own rows away, leaving the file's as they are.
  void RemoveOwnRows();

  const std::vector<std::u16string>& codes() const { return codes_; }
  const std::vector<std::u16string>& names() const { return names_; }
  const std::vector<std::u16string>& rates() const { return rates_; }

  // The first row whose whole code is `code`, found through an index that the
  // rows build as they are appended; nothing when no row has it.
  std::optional<std::size_t> FindCode(std::u16string_view code) const;
  // Whether the row of `code` (FindCode) is one of the user's own.
  bool IsOwnCode(std::u16string_view code) const;
  bool IsOwnRow(std::size_t row) const { return row >= ownRowsFrom_ && row < codes_.size(); }

 private:
  std::vector<std::u16string> codes_;
  std::vector<std::u16string> names_;
  std::vector<std::u16string> rates_;
  std::unordered_map<std::u16string, std::size_t> firstRowOfCode_;
  // The own rows follow every row of the file.
  std::size_t ownRowsFrom_ = 0;
};

// The process-wide table, constructed after the application object and before
// the AppGlobals strings.
extern CCurrencyTable g_currencyTable;
