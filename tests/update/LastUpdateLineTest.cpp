// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/LastUpdateLine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/ParamName.h"

namespace {

// Checks the complete text of the "Last Update" line, so spacing, brackets and commas count as
// much as the dates. Each table row gives the list's date and the shown currencies in column
// order, a currency's own date being empty when it has none to report, and one parameterized test
// compares the result. A separate test passes a function that rewrites the dates for display.
struct LineCase {
  const char* name;
  std::u16string listDate;
  std::vector<ShownCurrency> shown;
  std::u16string line;
};

// GoogleTest prints a failing row through this, by its name instead of its raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LastUpdate : public ::testing::TestWithParam<LineCase> {};

TEST_P(LastUpdate, namesTheShownCurrenciesOfAnOlderDay) {
  EXPECT_EQ(LastUpdateLine(GetParam().listDate, GetParam().shown), GetParam().line);
}

const std::u16string kDay = u"23 December 2026";

INSTANTIATE_TEST_SUITE_P(
    Cases, LastUpdate,
    ::testing::Values(
        LineCase{
            "allOfTheListsDay", kDay, {{u"EUR", u""}, {u"USD", u""}, {u"JPY", u""}}, u"Last Update: 23 December 2026"},
        LineCase{"oneOlder",
                 kDay,
                 {{u"EUR", u""}, {u"VND", u"22 December 2026"}, {u"USD", u""}},
                 u"Last Update: 23 December 2026 (VND 22 December 2026)"},
        LineCase{"twoOlderInColumnOrder",
                 kDay,
                 {{u"KES", u"21 December 2026"}, {u"EUR", u""}, {u"VND", u"22 December 2026"}},
                 u"Last Update: 23 December 2026 (KES 21 December 2026, VND 22 December 2026)"},
        LineCase{"shownTwiceNamedOnce",
                 kDay,
                 {{u"VND", u"22 December 2026"}, {u"VND", u"22 December 2026"}},
                 u"Last Update: 23 December 2026 (VND 22 December 2026)"},
        LineCase{"olderAcrossAYear",
                 u"2 January 2027",
                 {{u"VND", u"31 December 2026"}},
                 u"Last Update: 2 January 2027 (VND 31 December 2026)"},
        // A record dated after the list is no older rate.
        LineCase{"newerIsNotNamed", kDay, {{u"VND", u"24 December 2026"}}, u"Last Update: 23 December 2026"},
        LineCase{"aRecordDateOfOtherWords", kDay, {{u"VND", u"yesterday"}}, u"Last Update: 23 December 2026"},
        // A list host's own date text stands as it is.
        LineCase{"aListDateOfOtherWords", u"Dec 23", {{u"VND", u"22 December 2026"}}, u"Last Update: Dec 23"},
        // Dated in the future, a list reads as undated: every record is older.
        LineCase{
            "aListDatedFarAhead", u"1 January 2099", {{u"VND", u"22 December 2026"}}, u"Last Update: 1 January 2099"},
        LineCase{"noListDate", u"", {{u"VND", u"22 December 2026"}}, u""}),
    testing_support::ParamName());

// The dates as the user reads them: the list's and each older one, through
// the caller's form; the days are still compared as the list writes them.
TEST(LastUpdateLine, writesEachDateInTheCallersForm) {
  // The angle brackets mark each date that went through the function.
  const auto shortly = [](std::u16string_view written) { return u"<" + std::u16string(written) + u">"; };
  EXPECT_EQ(LastUpdateLine(kDay, {{u"VND", u"22 December 2026"}, {u"USD", u"24 December 2026"}}, shortly),
            u"Last Update: <23 December 2026> (VND <22 December 2026>)");
  // Text that is no date goes through it too.
  EXPECT_EQ(LastUpdateLine(u"Dec 23", {}, shortly), u"Last Update: <Dec 23>");
}

}  // namespace
