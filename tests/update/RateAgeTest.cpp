// SPDX-License-Identifier: GPL-3.0-or-later
// How old a list's rates are taken to be: what the last-update line says and
// when the automatic update fetches.
#include "update/RateAge.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/ParamName.h"

namespace {

using namespace std::chrono;

// Pins down the age arithmetic against one fixed day, so that no result depends on the clock. A
// table sends single dates through LastUpdateLineWithAge, with no currencies shown, and through
// ListWantsRefresh. A second test keeps the list's date and varies the dates of the currencies
// shown. The lines are compared whole, so wording, commas and brackets are part of the contract.
constexpr sys_days kToday{year(2026) / December / 25};

struct AgeCase {
  const char* name;
  std::u16string_view date;
  std::u16string_view line;
  // True from eight days on: a list of exactly seven days still gets a line without an age.
  bool stale;
  // True from two days on, so yesterday's list is not fetched again. It can be true while stale is
  // false.
  bool refresh;
};

class ListAge : public ::testing::TestWithParam<AgeCase> {};

TEST_P(ListAge, isToldOnceOlderThanAWeekAndFetchedOnceOlderThanADay) {
  const AgeCase& c = GetParam();
  const AgedLastUpdate line = LastUpdateLineWithAge(c.date, {}, kToday);
  EXPECT_EQ(line.text, c.line);
  EXPECT_EQ(line.stale, c.stale);
  EXPECT_EQ(ListWantsRefresh(c.date, kToday), c.refresh);
}

const AgeCase kAgeCases[] = {
    {"today", u"25 December 2026", u"Last Update: 25 December 2026", false, false},
    {"yesterday", u"24 December 2026", u"Last Update: 24 December 2026", false, false},
    {"twoDaysOld", u"23 December 2026", u"Last Update: 23 December 2026", false, true},
    {"sixDaysOld", u"19 December 2026", u"Last Update: 19 December 2026", false, true},
    {"sevenDaysOld", u"18 December 2026", u"Last Update: 18 December 2026", false, true},
    {"eightDaysOld", u"17 December 2026", u"Last Update: 17 December 2026, 8 days ago", true, true},
    {"theShippedList", u"6 July 2026", u"Last Update: 6 July 2026, 172 days ago", true, true},
    {"overALeapDay", u"25 December 2023", u"Last Update: 25 December 2023, 1096 days ago", true, true},
    {"tomorrowsList", u"26 December 2026", u"Last Update: 26 December 2026", false, false},
    // A later day reads as undated, but is fetched anew: it would stand for ever.
    {"theDayAfterTomorrow", u"27 December 2026", u"Last Update: 27 December 2026", false, true},
    {"farInTheFuture", u"1 January 2099", u"Last Update: 1 January 2099", false, true},
    // A date that tells no age is shown as it stands, and left alone.
    {"anotherForm", u"23rd December 2006", u"Last Update: 23rd December 2006", false, false},
    {"leadingZero", u"06 July 2026", u"Last Update: 06 July 2026", false, false},
    {"noSuchDay", u"31 June 2026", u"Last Update: 31 June 2026", false, false},
    {"noSuchMonth", u"6 Juli 2026", u"Last Update: 6 Juli 2026", false, false},
    {"lowerCaseMonth", u"6 july 2026", u"Last Update: 6 july 2026", false, false},
    {"twoBlanks", u"6  July 2026", u"Last Update: 6  July 2026", false, false},
    {"noYear", u"6 July", u"Last Update: 6 July", false, false},
    {"yearWithLetters", u"6 July 20x6", u"Last Update: 6 July 20x6", false, false},
    {"noDate", u"", u"", false, false},
};
INSTANTIATE_TEST_SUITE_P(Table, ListAge, ::testing::ValuesIn(kAgeCases), testing_support::ParamName());

// The age told is that of the oldest rates shown: a currency of an older day
// than the list's can make a fresh list's line old.
TEST(ShownAge, isTheAgeOfTheOldestRatesShown) {
  const struct {
    const char* name;
    std::vector<ShownCurrency> shown;
    std::u16string_view line;
  } cases[] = {
      {"all of the list's day", {{u"EUR", u""}, {u"USD", u""}}, u"Last Update: 23 December 2026"},
      {"one a few days older",
       {{u"EUR", u""}, {u"VND", u"20 December 2026"}},
       u"Last Update: 23 December 2026 (VND 20 December 2026)"},
      {"one more than a week older",
       {{u"EUR", u""}, {u"VND", u"10 December 2026"}, {u"KES", u"19 December 2026"}},
       u"Last Update: 23 December 2026 (VND 10 December 2026, KES 19 December 2026), 15 days ago"},
      {"an older day that is no date", {{u"VND", u"long ago"}}, u"Last Update: 23 December 2026"},
      {"a record dated after tomorrow", {{u"VND", u"1 January 2099"}}, u"Last Update: 23 December 2026"},
  };
  for (const auto& c : cases) {
    const AgedLastUpdate line = LastUpdateLineWithAge(u"23 December 2026", c.shown, kToday);
    EXPECT_EQ(line.text, c.line) << c.name;
    EXPECT_EQ(line.stale, c.line.ends_with(u"days ago")) << c.name;
  }
}

}  // namespace
