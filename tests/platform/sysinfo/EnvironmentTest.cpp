// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sysinfo/Environment.h"

#include <gtest/gtest.h>

#include "doubles/ScopedVariable.h"
#include "support/ParamName.h"

namespace {

// Checks that platform::EnvironmentVariable gives nullopt for an unset or empty variable and the
// unchanged text otherwise, with a ScopedVariable putting each row's state in place before the
// read.
struct VariableCase {
  const char* name;
  const char* value;  // nullptr: unset
  std::optional<std::string> read;
};

class EnvironmentVariables : public ::testing::TestWithParam<VariableCase> {};

// An empty value reads as unset, so that `TARVELO_UPDATE_HOST= tarvelo` keeps
// the built-in host.
TEST_P(EnvironmentVariables, readAsSetOnlyWithAValue) {
  const VariableCase& row = GetParam();
  doubles::ScopedVariable variable("TARVELO_ENVIRONMENT_TEST", row.value);
  EXPECT_EQ(platform::EnvironmentVariable("TARVELO_ENVIRONMENT_TEST"), row.read);
}

// A single blank is a value and comes back as it is, so nothing is trimmed before the test for
// emptiness; the host keeps its colon and port.
INSTANTIATE_TEST_SUITE_P(Values, EnvironmentVariables,
                         ::testing::Values(VariableCase{"unset", nullptr, std::nullopt},
                                           VariableCase{"empty", "", std::nullopt}, VariableCase{"blank", " ", " "},
                                           VariableCase{"set", "rates.example:8443", "rates.example:8443"}),
                         testing_support::ParamName());

}  // namespace
