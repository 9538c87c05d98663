// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// What the last-update line needs of a list file, kept from the load that read
// it so that the line never reads the file again: whether it opened, its
// header, and the "<asof>" text of the first taken record of each code that
// has one (the base row's code counts from the file's own first record).
// When the load built the currency table, the table's build it describes and
// the "<asof>" of every row that has one, so that the list need not be read
// again for its records either.
struct ListFacts {
  std::u16string path;
  bool opened = false;
  std::u16string date;
  std::optional<std::u16string> version;
  std::unordered_map<std::u16string, std::u16string> asOf;
  std::uint64_t tableBuild = 0;  // none
  std::vector<std::pair<std::size_t, std::u16string>> rowAsOf;
};

// Keeps the facts of the file at facts.path in place of those of an earlier
// load of the same path; the two paths loaded last are kept (the default and
// the current list).
void KeepListFacts(ListFacts facts);

// The facts of the last load of `path`, or none when it was not loaded.
const ListFacts* KeptListFacts(std::u16string_view path);
