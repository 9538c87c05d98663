// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// Names each case of a parameterised test after the `name` field of its row.
struct ParamName {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& row) const {
    return std::string(row.param.name);
  }
};

}  // namespace testing_support
