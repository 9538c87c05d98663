// SPDX-License-Identifier: GPL-3.0-or-later
// The plugins Qt has on this machine, read from their metadata: the tests run
// on the offscreen plugin, so it is there; names are compared as Qt compares
// them, without regard to case.
#include "platform/qt/PlatformPlugins.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformPlugins, findsThePluginsByTheirKeys) {
  EXPECT_TRUE(platform::PlatformPluginInstalled("offscreen"));
  EXPECT_TRUE(platform::PlatformPluginInstalled("OffScreen"));
  EXPECT_FALSE(platform::PlatformPluginInstalled("no-such-platform"));
  EXPECT_FALSE(platform::PlatformPluginInstalled(""));
}

}  // namespace
