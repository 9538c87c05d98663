// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace testing_support {

// Puts the process-wide table and strings back to their start-of-process
// values, so that every test starts from the state the program starts in.
void ResetProcessData();

}  // namespace testing_support
