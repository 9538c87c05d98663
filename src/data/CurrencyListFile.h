// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The currency list file: a header with "<date>" and "<version>" and one
// "<currency>" record per currency. The reader searches for its literal tags
// and ignores everything else. Every failure is silent and leaves the table as
// far as it got.

// Rebuilds g_currencyTable from a list file's text, or leaves it exactly as
// it was when the text holds no record structure.
void ParseCurrencyList(std::u16string_view text);

// The same for a list file's bytes up to their first zero byte, which are
// read as the text they decode to: only the fields taken are decoded.
void ParseCurrencyListBytes(std::string_view bytes);

// Reads the file whole and hands its bytes to ParseCurrencyListBytes.
void LoadCurrencyFile(std::u16string_view path);

// "default.xml" and "currency.xml" in dataFolder, each when it exists.
void LoadDefaultFile();
void LoadCurrentFile();

// The header of a list file's text: the date text (empty when none) and the
// version, when the text has a non-empty "<version>" element.
struct ListHeader {
  std::u16string date;
  std::optional<std::u16string> version;
};
ListHeader ParseListHeader(std::u16string_view text);

// The date text of the current list (or of the default list when there is no
// current one); refreshes fileVersion from the file's "<version>".
std::u16string ReadFileHeader();

bool FileExists(std::u16string_view path);

// The size of the file in bytes; 0 when it cannot be opened.
std::uint64_t QueryFileSize(std::u16string_view path);
