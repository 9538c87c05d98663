// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/RateDate.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "feed/FeedError.h"

namespace feed {

namespace {

// Converts dates between text and year, month and day numbers, and judges whether a date is
// believable. Both parsers check the shape of the text first, then its digits, then the ranges,
// and return nothing on failure. The month must be known to be 1 to 12 before it is used, less
// one, as an index into the tables here. Steps across days go through std::chrono's day count,
// which carries over month and year ends.
constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

// Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// The digits at text[from, from + count) as a number, or -1 when any of them
// is not a digit.
int Digits(std::string_view text, std::size_t from, std::size_t count) {
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    const char ch = text[i];
    // No valid number is negative, so the callers' "less than 1" checks also reject text that is
    // not digits.
    if (ch < '0' || ch > '9') return -1;
    value = value * 10 + (ch - '0');
  }
  return value;
}

CalendarDate FromChrono(const std::chrono::year_month_day& day) {
  return {static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
          static_cast<int>(static_cast<unsigned>(day.day()))};
}

}  // namespace

CalendarDate TodayUtc() {
  return FromChrono(
      std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())});
}

bool IsPlausibleRateDate(const CalendarDate& date, const CalendarDate& today) {
  return date >= kFirstRateDate && !IsAfterTomorrow(date, today);
}

bool IsAfterTomorrow(const CalendarDate& date, const CalendarDate& today) {
  using namespace std::chrono;
  // Adding to a day count rather than to the day field makes 31 December 2026 give 1 January 2027.
  const sys_days day{year{today.year} / month{static_cast<unsigned>(today.month)} /
                     std::chrono::day{static_cast<unsigned>(today.day)}};
  return date > FromChrono(year_month_day{day + days{1}});
}

std::optional<CalendarDate> ParseRateDate(std::string_view text) {
  // The fixed length keeps every index used below inside the text.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const CalendarDate date{Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2)};
  // The month is tested before the day because DaysInMonth indexes its table with it.
  if (date.year < 1 || date.month < 1 || date.month > 12) return std::nullopt;
  if (date.day < 1 || date.day > DaysInMonth(date.year, date.month)) return std::nullopt;
  return date;
}

int DaysBetween(const CalendarDate& from, const CalendarDate& to) {
  using namespace std::chrono;
  // Counting real days takes leap years in: 28 February to 1 March 2024 is 2.
  const auto days = [](const CalendarDate& d) {
    return sys_days(year(d.year) / month(static_cast<unsigned>(d.month)) / day(static_cast<unsigned>(d.day)));
  };
  return static_cast<int>((days(to) - days(from)).count());
}

SourceDate ReadSourceDate(std::string_view text) {
  const auto date = ParseRateDate(text);
  if (!date) return {std::nullopt, "the date " + Quoted(text) + " is not a date of the form YYYY-MM-DD"};
  if (!IsPlausibleRateDate(*date)) {
    return {std::nullopt, "the date " + Quoted(text) + " is before the first euro reference rates (" +
                              DateInWords(kFirstRateDate) + ") or after tomorrow"};
  }
  return {date, ""};
}

std::string DateInWords(const CalendarDate& date) {
  return std::to_string(date.day) + " " + kMonthNames[static_cast<std::size_t>(date.month - 1)] + " " +
         std::to_string(date.year);
}

std::optional<CalendarDate> ParseDateInWords(std::string_view words) {
  const auto first = words.find(' ');
  const auto last = words.rfind(' ');
  // In "6 July 2026" the spaces are at 1 and 6 of 11 characters, and 11 - 6 = 5 is the last space
  // with a four-digit year. Equal positions mean a single space, so no month between.
  if (first == std::string_view::npos || first == last || first == 0 || first > 2 || words.size() - last != 5) {
    return std::nullopt;
  }
  const std::string_view month = words.substr(first + 1, last - first - 1);
  const auto* const named = std::find(kMonthNames.begin(), kMonthNames.end(), month);
  if (named == kMonthNames.end()) return std::nullopt;
  // The table counts from 0, so July, at index 6, becomes month 7.
  const CalendarDate date{Digits(words, last + 1, 4), static_cast<int>(named - kMonthNames.begin()) + 1,
                          Digits(words, 0, first)};
  if (date.year < 1 || date.day < 1 || date.day > DaysInMonth(date.year, date.month)) return std::nullopt;
  // "06 July" is not how the list writes a day.
  if (words[0] == '0') return std::nullopt;
  return date;
}

std::optional<CalendarDate> ParseListDate(std::string_view words, const CalendarDate& today) {
  const auto date = ParseDateInWords(words);
  // Only the future is bounded here: unlike in ReadSourceDate, a day before kFirstRateDate is
  // still accepted.
  if (!date || IsAfterTomorrow(*date, today)) return std::nullopt;
  return date;
}

}  // namespace feed
