// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/diagnostics/StandardError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each call is one whole line under the program's name, its parts as given
// (a path with a "%" in it is no format).
TEST(StandardError, oneLineOfThePartsUnderTheProgramsName) {
  testing::internal::CaptureStderr();
  platform::TellStandardError({"/home/a%sb/history.xml", ": ", "Permission denied"});
  platform::TellStandardError({"the reference rates could not be used: out of memory"});
  platform::TellStandardError({});
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "tarvelo: /home/a%sb/history.xml: Permission denied\n"
            "tarvelo: the reference rates could not be used: out of memory\n"
            "tarvelo: \n");
}

// A line longer than the stack buffer it is gathered in arrives whole.
TEST(StandardError, aLongLineArrivesWhole) {
  const std::string path(3000, 'p');
  testing::internal::CaptureStderr();
  platform::TellStandardError({path, ": ", path});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "tarvelo: " + path + ": " + path + "\n");
}

}  // namespace
