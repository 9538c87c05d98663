// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/FirstPicks.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/ParamName.h"

namespace {

struct PicksCase {
  const char* name;
  std::vector<std::u16string> items;  // in table order
  std::u16string locale;
  std::array<int, 3> positions;  // in the sorted lists
};

void PrintTo(const PicksCase& c, std::ostream* os) { *os << c.name; }

class FirstPicks : public ::testing::TestWithParam<PicksCase> {};

TEST_P(FirstPicks, startOnTheLocalesMoneyThenTheEuroTheDollarAndThePound) {
  EXPECT_EQ(FirstStartPositions(GetParam().items, GetParam().locale), GetParam().positions);
}

// Sorted: AUD 0, EUR 1, GBP 2, JPY 3, USD 4, VND 5.
const std::vector<std::u16string> kItems = {u"USD US Dollar",         u"VND Dong", u"EUR Euro",
                                            u"AUD Australian Dollar", u"JPY Yen",  u"GBP Pound Sterling"};

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstPicks,
    ::testing::Values(
        PicksCase{"noLocaleMoney", kItems, u"", {1, 4, 2}}, PicksCase{"theEuro", kItems, u"EUR", {1, 4, 2}},
        PicksCase{"theDollar", kItems, u"USD", {4, 1, 2}}, PicksCase{"thePound", kItems, u"GBP", {2, 1, 4}},
        PicksCase{"anotherMoney", kItems, u"JPY", {3, 1, 4}},
        PicksCase{"aMoneyNotInTheList", kItems, u"KES", {1, 4, 2}},
        // "EU" begins an item, but names no currency of it.
        PicksCase{"aPartOfACode", kItems, u"EU", {1, 4, 2}},
        // What the list lacks, the first items not taken stand in for.
        PicksCase{"noEuroNorPound", {u"VND Dong", u"USD US Dollar", u"AUD Australian Dollar"}, u"VND", {2, 1, 0}},
        PicksCase{"noneOfThem", {u"VND Dong", u"AUD Australian Dollar", u"JPY Yen"}, u"", {0, 1, 2}},
        PicksCase{"aListOfTwo", {u"GBP Pound Sterling", u"AUD Australian Dollar"}, u"", {1, 0, 0}},
        PicksCase{"aListOfOne", {u"GBP Pound Sterling"}, u"GBP", {0, 0, 0}},
        PicksCase{"noItems", {}, u"EUR", {0, 0, 0}}),
    testing_support::ParamName());

}  // namespace
