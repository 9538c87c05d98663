// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace ui {

// The program's options, answered before any window exists: "--help" and
// "--version" print on standard output and give exit code 0; any other
// argument is named on one line of standard error, followed by the usage,
// and gives 2. The first argument decides. Without arguments there is
// nothing to answer and the program opens its window.
std::optional<int> AnswerCommandLine(int argc, char** argv);

}  // namespace ui
