// SPDX-License-Identifier: GPL-3.0-or-later
// The history window's opening size: a share of the screen within bounds,
// or the kept size, never smaller than the window's minimum nor larger than
// the screen's room.
#include <gtest/gtest.h>

#include <optional>

#include "ui/history/OpeningSize.h"

namespace {

struct SizeCase {
  const char* name;
  std::optional<QSize> kept;
  QSize available;
  QSize expected;
};

TEST(HistoryOpeningSize, keptOrAShareOfTheScreenWithinItsBoundsAndTheScreen) {
  const QSize minimum(300, 280);
  const SizeCase cases[] = {
      {"a share of a common screen", std::nullopt, {1920, 1040}, {1152, 624}},
      {"a share of a 1024 x 768 screen, raised to the smallest", std::nullopt, {1024, 768}, {640, 461}},
      {"a share of a large screen, cut to the largest", std::nullopt, {3840, 2100}, {1440, 900}},
      {"a share of a small screen, no larger than it", std::nullopt, {512, 384}, {512, 384}},
      {"the kept size", QSize(900, 600), {1920, 1040}, {900, 600}},
      {"a kept size larger than this screen", QSize(2500, 1400), {1280, 760}, {1280, 760}},
      {"a kept size below the minimum", QSize(120, 90), {1920, 1040}, {300, 280}},
      {"a kept size of nothing counts as none", QSize(0, 0), {1920, 1040}, {1152, 624}},
      {"a minimum beyond the screen yields to the screen", QSize(900, 600), {250, 200}, {250, 200}},
      {"no screen room at all", std::nullopt, {0, 0}, {1, 1}},
  };
  for (const SizeCase& c : cases) {
    EXPECT_EQ(history::OpeningSize(c.kept, c.available, minimum), c.expected) << c.name;
  }
}

}  // namespace
