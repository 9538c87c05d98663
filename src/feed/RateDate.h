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

// The first day of the euro's reference rates: no day of rates is older.
inline constexpr CalendarDate kFirstRateDate{1999, 1, 4};

// Today in UTC, by the system clock.
CalendarDate TodayUtc();

// True from kFirstRateDate to the day after `today`. A day of slack, since
// the source dates its rates by its own time zone and clocks drift; a date
// beyond it is a damaged file or a clock gone wrong, and a history dated in
// the future would be drawn past today for ever.
bool IsPlausibleRateDate(const CalendarDate& date, const CalendarDate& today = TodayUtc());

// True for a day later than the day after `today`: no rates are of it.
bool IsAfterTomorrow(const CalendarDate& date, const CalendarDate& today = TodayUtc());

// "2026-07-06" as the source writes its dates: four-digit year, two-digit
// month and day, and a day that exists in that month.
std::optional<CalendarDate> ParseRateDate(std::string_view text);

// A source's date of rates, read and judged: the date, or else the words
// that say why it is refused ("the date "2099-01-01" is before the first
// euro reference rates (4 January 1999) or after tomorrow"). Every reader of
// a source takes its dates through here.
struct SourceDate {
  std::optional<CalendarDate> date;
  std::string problem;  // empty when `date` holds
};
SourceDate ReadSourceDate(std::string_view text);

// The date as the list shows it after "Last Update: ": "6 July 2026".
std::string DateInWords(const CalendarDate& date);

// The date back from those words, as a list's header or record gives it;
// nothing for any other text.
std::optional<CalendarDate> ParseDateInWords(std::string_view words);

// A list's or a record's date as the program reads it: ParseDateInWords,
// and nothing for a day after tomorrow, so that a list dated 2099 (a
// damaged file, a clock gone wrong) reads as undated rather than as the
// newest list there can be.
std::optional<CalendarDate> ParseListDate(std::string_view words, const CalendarDate& today = TodayUtc());

// Days from `from` to `to`: positive when `to` is later.
int DaysBetween(const CalendarDate& from, const CalendarDate& to);

}  // namespace feed
