// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The largest list file read: the largest body that an update stores (the
// HTTP client's default transfer limit). A larger one reads as empty text.
inline constexpr std::uint64_t kMaxListFileBytes = 16u << 20;

// Reads the file whole and hands its bytes to ParseCurrencyListBytes, keeping
// what ReadFileHeader and ShownRecordDate give of it. Only a
// regular file within kMaxListFileBytes is read; anything else (a folder, a
// FIFO, a socket, a device, a link to one) reads as a file that cannot be
// opened, without waiting.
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
// The same for a list's bytes, without a zero byte, read as the text they
// decode to: only the fields taken are decoded.
ListHeader ParseListHeader(std::string_view bytes);

// The date text of the current list (or of the default list when there is no
// current one); refreshes fileVersion from the file's "<version>". A list that
// was loaded is not read again: its header was kept by the load.
std::u16string ReadFileHeader();

// A record that the table takes, with what the table does not hold: its own
// date, the text of its "<asof>" element, given where it is older than the
// list's "<date>" (empty otherwise).
struct ListEntry {
  std::u16string code;
  std::u16string name;
  std::u16string rate;
  std::u16string asOf;
};

// The records of a list's text that ParseCurrencyList takes, in its order,
// without the base row.
std::vector<ListEntry> ParseListEntries(std::u16string_view text);

// The "<asof>" text of the first record for `code` in the list that
// ReadFileHeader reads (kept by its load, as the header is); empty when that
// record has none or there is no such record.
std::u16string ShownRecordDate(std::u16string_view code);

// The list that ReadFileHeader reads: its "<date>" and the records that
// ParseListEntries takes of it. From the currency table and what its load
// kept while the table is the one that list's load built; read from the file
// otherwise (a list never loaded, or a table built since from other text).
struct ShownList {
  std::u16string date;
  std::vector<ListEntry> entries;
};
ShownList ReadShownList();

// The text of the list that ReadFileHeader reads; empty when there is none.
std::u16string ReadListText();

bool FileExists(std::u16string_view path);
