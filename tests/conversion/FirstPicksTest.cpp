// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/FirstPicks.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/ParamName.h"

namespace {

// Runs FirstStartPositions on a list of items and a locale's currency code, and compares the three
// positions it returns, or nothing when that code is not found in the list. The order of choice is
// the locale's currency, the euro, the dollar. A choice that is missing or already taken is passed
// over, and the first free item fills the gap.
struct PicksCase {
  const char* name;
  std::vector<std::u16string> items;
  std::u16string locale;
  std::optional<std::array<int, 3>> positions;
};

void PrintTo(const PicksCase& c, std::ostream* os) { *os << c.name; }

class FirstPicks : public ::testing::TestWithParam<PicksCase> {};

TEST_P(FirstPicks, startOnTheLocalesMoneyThenTheEuroAndTheDollar) {
  EXPECT_EQ(FirstStartPositions(GetParam().items, GetParam().locale), GetParam().positions);
}

// Positions count from 0 in this order, so EUR is 1 and USD is 3.
const std::vector<std::u16string> kItems = {u"AUD Australian Dollar", u"EUR Euro", u"GBP Pound Sterling",
                                            u"USD US Dollar", u"VND Dong"};

// For the locale EUR the euro takes 1, the dollar 3, and AUD at 0 fills the last place. A list of
// one has nothing free, so its position is repeated.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstPicks,
    ::testing::Values(PicksCase{"anotherMoney", kItems, u"GBP", std::array{2, 1, 3}},
                      PicksCase{"theEuroTakesTheNextFreeItem", kItems, u"EUR", std::array{1, 3, 0}},
                      PicksCase{"theDollar", kItems, u"USD", std::array{3, 1, 0}},
                      PicksCase{"noEuroInTheList",
                                {u"AUD Australian Dollar", u"USD US Dollar", u"VND Dong"},
                                u"VND",
                                std::array{2, 1, 0}},
                      PicksCase{"aMoneyNotInTheList", kItems, u"KES", std::nullopt},
                      // "EU" begins an item, but names no currency of it.
                      PicksCase{"aPartOfACode", kItems, u"EU", std::nullopt},
                      PicksCase{"noLocaleMoney", kItems, u"", std::nullopt},
                      PicksCase{"aListOfOne", {u"GBP Pound Sterling"}, u"GBP", std::array{0, 0, 0}}),
    testing_support::ParamName());

}  // namespace
