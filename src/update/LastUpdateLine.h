// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A currency shown in the dialog, with its record's own date (empty when the
// record has the list's date).
struct ShownCurrency {
  std::u16string code;
  std::u16string asOf;
};

// The dialog's last-update line: "Last Update: " and the list's date, then,
// in brackets, each shown currency whose rate is of an older day with that
// day: "Last Update: 23 December 2026 (VND 22 December 2026)". A currency
// shown twice is named once. Empty when the list has no date. A date that is
// not in the list's words, or is after tomorrow, is shown as it stands and
// names no older rate.
// The words are the user's language's (ShownText); `shownDate`, when given,
// writes each date of the list's words as the user reads it.
using DateShower = std::function<std::u16string(std::u16string_view)>;
std::u16string LastUpdateLine(std::u16string_view listDate, const std::vector<ShownCurrency>& shown,
                              const DateShower& shownDate = {});
