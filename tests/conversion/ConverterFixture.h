// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include "data/ServicesScope.h"
#include "support/ConverterStart.h"
#include "support/TestConverterView.h"

namespace conversion_test {

using testing_support::TestConverterView;
using Op = TestConverterView::Op;

// Every test starts from the process's initial data with the engine not
// armed, and leaves it that way.
template <class Base = ::testing::Test>
class WithConverter : public Base {
 protected:
  void SetUp() override { testing_support::DisarmEngine(); }
  void TearDown() override { testing_support::DisarmEngine(); }

  ServicesScope services;
  TestConverterView view;
};

// Three currencies of the same rate, so that a converted amount shows as the
// amount itself in every column, and 7 in field 1; which rows are used is
// tested elsewhere.
inline void StartWithEqualRates(TestConverterView& view) {
  testing_support::LoadCurrencyRecords(
      {{"EUR", "Euro", "0.5"}, {"GBP", "Pound Sterling", "0.5"}, {"CHF", "Swiss Franc", "0.5"}});
  testing_support::StartConverter(view, {u"EUR", u"GBP", u"CHF"}, u"7");
}

}  // namespace conversion_test
