// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "conversion/PairConversion.h"

namespace ui {

// One amount converted into one currency, with the date of the rates used.
struct ConvertedRate {
  std::u16string code;
  std::u16string value;  // the engine's form
  std::string date;      // "2026-07-06"; the list's own words when they are no date
};

// The rates that the window would convert with, for the ways of converting
// outside it (the command line, the desktop's search): the current list,
// else the default list, and the user's three currencies, read as the
// window reads them when it opens.
class ListRates {
 public:
  // Reads the list and the settings (again when they were read before).
  // False when there is no usable list.
  bool Load();
  // Load again when the stored list changed since the last Load, or when
  // there was none; what a long-running reader asks before each answer.
  bool Refresh();
  bool Usable() const { return converter_ != nullptr; }

  // The table row of a currency code, whatever its case; nothing for a
  // code the list does not hold.
  std::optional<std::size_t> RowOf(std::u16string_view code) const;
  // The rows of the three currencies the window starts on, each once;
  // those that reach no currency are left out.
  const std::vector<std::size_t>& UserRows() const { return userRows_; }
  const std::u16string& CodeOf(std::size_t row) const;
  // The list's own date, in its words ("6 July 2026").
  const std::u16string& ListDate() const { return listDate_; }

  // The amount text, read as the window reads a typed amount, from row
  // `from` into each of `to`; nothing when the text gives no amount.
  struct Answer {
    std::u16string amount;  // the engine's form
    std::vector<ConvertedRate> results;
  };
  std::optional<Answer> Convert(std::u16string_view amountText, std::size_t from, const std::vector<std::size_t>& to);

 private:
  std::optional<std::chrono::system_clock::time_point> StoredListTime() const;

  std::unique_ptr<PairConverter> converter_;
  std::vector<std::size_t> userRows_;
  std::u16string listDate_;
  std::string listIsoDate_;
  std::unordered_map<std::u16string, std::string> olderDates_;  // code: its record's own date
  std::optional<std::chrono::system_clock::time_point> loadedTime_;
  bool loaded_ = false;
};

}  // namespace ui
