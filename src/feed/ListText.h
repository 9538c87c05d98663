// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace feed {

// One record as the list file holds it.
struct ListRecord {
  std::u16string code;
  std::u16string name;
  std::string rate;
  // The record's own date, in the words of the header's, when it is older
  // than the list's; empty for a record of the list's date. Written as
  // "<asof>", which the program's reader passes over and which holds no
  // "<date>" for the header's search to find.
  std::string asOf = {};
};

// Whether text can stand inside a record's CDATA markers and come back from
// the list reader unchanged: not empty, no '<' (which could open a tag the
// reader searches for), no "]]>" (which would end the field early), no
// control characters, and nothing that the program's 8-bit code page cannot
// hold (it would turn into '?').
bool IsSafeFieldText(std::u16string_view text);

// The whole list as the program's reader expects it: a header with the date
// and the version (left out when `version` is empty), one record per entry,
// and "</list>" at the end, which the program's download check looks for.
// Throws FeedError for a code or name that fails IsSafeFieldText, or a rate
// that is not a plain decimal number.
std::u16string CurrencyListText(std::string_view dateWords, std::string_view version,
                                const std::vector<ListRecord>& records);

}  // namespace feed
