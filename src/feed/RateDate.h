// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace feed {

struct CalendarDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  // In the order of the calendar: year, then month, then day.
  auto operator<=>(const CalendarDate&) const = default;
};

// "2026-07-06" as the source writes its dates: four-digit year, two-digit
// month and day, and a day that exists in that month.
std::optional<CalendarDate> ParseRateDate(std::string_view text);

// The date as the list shows it after "Last Update: ": "6 July 2026".
std::string DateInWords(const CalendarDate& date);

// The date back from those words, as a list's header or record gives it;
// nothing for any other text.
std::optional<CalendarDate> ParseDateInWords(std::string_view words);

// Days from `from` to `to`: positive when `to` is later.
int DaysBetween(const CalendarDate& from, const CalendarDate& to);

}  // namespace feed
