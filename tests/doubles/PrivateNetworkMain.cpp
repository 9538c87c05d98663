// SPDX-License-Identifier: GPL-3.0-or-later
// The main of test programs that run in a private network namespace.
#include <gtest/gtest.h>

#include "doubles/PrivateNetwork.h"

int main(int argc, char** argv) {
  doubles::EnterPrivateNetwork();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
