// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs a built program as a separate process, as a user's shell would, and
// collects what it prints.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct ProgramRun {
  std::optional<int> exitCode;  // none when a signal ended it
  bool boundReached = false;    // it was still running at the bound and was killed
  std::string out;
  std::string err;
};

// Runs argv[0] with the arguments and exactly this environment (NAME=value
// entries) and collects its output until it ends. With `endAfterOutput`, the
// program is ended (SIGTERM) once its standard output holds that text. One
// that is still running after a minute is killed: a hang fails the test
// instead of blocking it.
ProgramRun RunProgram(std::vector<std::string> argv, std::vector<std::string> environment,
                      const std::optional<std::string>& endAfterOutput = std::nullopt);

// This process's environment with some variables changed: a value sets one,
// none removes it.
std::vector<std::string> EnvironmentWith(
    const std::vector<std::pair<std::string, std::optional<std::string>>>& changes);

}  // namespace testing_support
