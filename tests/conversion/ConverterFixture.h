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

}  // namespace conversion_test
