// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/layout/DialogLayout.h"
#include "ui/layout/FittedLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/window/ScreenFrame.h"
#include "ui/resources/ResourceIds.h"
#include "ui/resources/ResourceParts.h"

namespace {

using ui::ControlPlacement;
using ui::LayoutPlacements;

// Window rectangles as the main dialog's controls give them at 96 pixels per
// logical inch, 26 pixels below the top of the screen.
ui::TemplateRects CapturedAt96() {
  constexpr int t = 26;
  return {{
      {9, 71 + t, 198, 91 + t},    // currency list 1
      {9, 91 + t, 198, 111 + t},   // currency list 2
      {9, 114 + t, 198, 134 + t},  // currency list 3
      {9, 28 + t, 66, 47 + t},     // amount field 1
      {75, 28 + t, 132, 47 + t},   // amount field 2
      {141, 28 + t, 198, 47 + t},  // amount field 3
      {3, 0 + t, 204, 57 + t},     // group box 1021
      {3, 60 + t, 204, 163 + t},   // group box 1022
      {75, 13 + t, 132, 26 + t},   // code label 2
      {141, 13 + t, 198, 26 + t},  // code label 3
  }};
}

TEST(DialogLayout, placesEveryControlInTheFixedOrder) {
  const ui::TemplateRects r = CapturedAt96();
  constexpr InsertAfter top = InsertAfter::Top;
  constexpr InsertAfter bottom = InsertAfter::Bottom;
  const std::array<ControlPlacement, ui::kPlacementCount> expected{{
      {IDC_CURRENCY3, top, 0, 0, 222, 20, SWP_NOMOVE},
      {IDC_CURRENCY2, top, 0, 0, 222, 20, SWP_NOMOVE},
      {IDC_CURRENCY1, top, 0, 0, 222, 20, SWP_NOMOVE},
      {IDC_AMOUNT3, top, 163, 28, 68, 19, 0},
      {IDC_AMOUNT2, top, 86, 28, 68, 19, 0},
      {IDC_AMOUNT1, top, 0, 0, 68, 19, SWP_NOMOVE},
      {IDC_CODE3, top, 163, 13, 0, 0, SWP_NOSIZE},
      {IDC_CODE2, top, 86, 13, 0, 0, SWP_NOSIZE},
      {IDC_CONVERSION_GROUP, bottom, 0, 0, 234, 57, SWP_NOMOVE},
      {IDC_CURRENCIES_GROUP, bottom, 0, 0, 234, 103, SWP_NOMOVE},
  }};
  const auto placements = LayoutPlacements(r, 240, 26);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(placements[i], expected[i]) << "step " << i;
}

TEST(DialogLayout, theWorkedExampleRotatesAndComesBack) {
  const struct {
    int clientWidth, listWidth, fieldWidth, x2, x3;
  } widths[] = {{240, 222, 68, 86, 163}, {320, 302, 94, 112, 215}, {240, 222, 68, 86, 163}};
  const ui::TemplateRects r = CapturedAt96();
  const auto first = LayoutPlacements(r, 240, 26);
  for (const auto& w : widths) {
    const auto p = LayoutPlacements(r, w.clientWidth, 26);
    EXPECT_EQ(p[0].cx, w.listWidth) << w.clientWidth;
    EXPECT_EQ(p[3].cx, w.fieldWidth) << w.clientWidth;
    EXPECT_EQ(p[4].x, w.x2) << w.clientWidth;
    EXPECT_EQ(p[3].x, w.x3) << w.clientWidth;
    EXPECT_EQ(p[7].x, w.x2) << w.clientWidth;  // the labels go with their fields
    EXPECT_EQ(p[6].x, w.x3) << w.clientWidth;
  }
  // Computed from the captured rectangles every time: no drift.
  EXPECT_EQ(LayoutPlacements(r, 240, 26), first);
}

TEST(DialogLayout, theTitleBarHeightFollowsTheScreen) {
  const struct {
    int width, height, logPixelsX, titleBar, densityReads;
  } cases[] = {
      {480, 640, 192, 52, 1}, {640, 480, 192, 52, 1}, {480, 640, 96, 26, 1},  {480, 480, 192, 52, 1},
      {320, 320, 128, 35, 1}, {320, 320, 96, 26, 1},  {240, 240, 96, 26, 0},  {240, 240, 128, 26, 0},
      {240, 320, 192, 26, 0}, {480, 320, 192, 26, 0}, {320, 480, 128, 26, 0},
  };
  const ui::TemplateRects r = CapturedAt96();
  for (const auto& c : cases) {
    int reads = 0;
    const int titleBar = platform::TaskBarHeight(c.width, c.height, [&] {
      ++reads;
      return c.logPixelsX;
    });
    EXPECT_EQ(titleBar, c.titleBar) << c.width << "x" << c.height << " at " << c.logPixelsX;
    EXPECT_EQ(reads, c.densityReads) << c.width << "x" << c.height << " at " << c.logPixelsX;
    // Fields and labels 2 and 3 land that far above their captured screen y.
    const auto p = LayoutPlacements(r, c.width, titleBar);
    EXPECT_EQ(p[3].y, r[ui::kRectAmount3].top - c.titleBar);
    EXPECT_EQ(p[4].y, r[ui::kRectAmount2].top - c.titleBar);
    EXPECT_EQ(p[6].y, r[ui::kRectCode3].top - c.titleBar);
    EXPECT_EQ(p[7].y, r[ui::kRectCode2].top - c.titleBar);
  }
}

TEST(DialogLayout, codeLabel1AndTheLastUpdateLabelAreNeverPlaced) {
  for (const int width : {120, 240, 320, 640}) {
    const auto p = LayoutPlacements(CapturedAt96(), width, 26);
    for (const int untouched : {IDC_CODE1, IDC_LAST_UPDATE}) {
      EXPECT_TRUE(std::none_of(p.begin(), p.end(), [&](const ControlPlacement& c) { return c.controlId == untouched; }))
          << untouched << " at " << width;
    }
  }
}

// The last-update line's rectangle as captured with the others.
constexpr RECT kLastUpdateAt96{9, 145 + 26, 198, 158 + 26};

const ControlPlacement& Call(const ui::FittedLayout& fitted, int id, UINT flags) {
  return *std::find_if(fitted.calls.begin(), fitted.calls.end(),
                       [&](const ControlPlacement& c) { return c.controlId == id && c.flags == flags; });
}

// Where the thirds show the longest amount they are the ten calls above;
// where they cannot, one field a row, each as wide as the lists, and what
// lies below moved down by the two rows added; the last-update line as tall
// as its text needs, its group box grown with it.
TEST(FittedLayout, thirdsWhileTheyHoldTheAmountElseOneFieldARow) {
  const struct {
    int clientWidth, fieldNeed, lineHeight;
    bool oneARow;
    int field3x, field3y, field3width, listTop, lineTop, lineHeightPlaced, group2Height, contentBottom;
  } cases[] = {
      // 68-pixel thirds at 240: enough for 68, not for 69.
      {240, 68, 13, false, 163, 28, 68, 71, 145, 13, 103, 166},
      {240, 69, 13, true, 9, 28 + 2 * 43, 222, 71 + 86, 145 + 86, 13, 103, 166 + 86},
      // A line of three rows grows the group box by two.
      {240, 0, 39, false, 163, 28, 68, 71, 145, 39, 129, 192},
      {640, 190, 13, false, 429, 28, 201, 71, 145, 13, 103, 166},
  };
  const ui::TemplateRects r = CapturedAt96();
  for (const auto& c : cases) {
    const ui::FitNeeds needs{c.fieldNeed, [&](int width) {
                               EXPECT_EQ(width, c.clientWidth - 18);  // as wide as the lists
                               return c.lineHeight;
                             }};
    const ui::FittedLayout fitted = ui::FitPlacements(r, kLastUpdateAt96, c.clientWidth, 26, needs);
    const std::string at = std::to_string(c.clientWidth) + " for " + std::to_string(c.fieldNeed);
    EXPECT_EQ(fitted.oneFieldARow, c.oneARow) << at;
    const ControlPlacement& field3 = Call(fitted, IDC_AMOUNT3, 0);
    EXPECT_EQ((std::array{field3.x, field3.y, field3.cx}), (std::array{c.field3x, c.field3y, c.field3width})) << at;
    EXPECT_EQ(Call(fitted, IDC_CURRENCY1, SWP_NOSIZE | SWP_NOZORDER).y, c.listTop) << at;
    const ControlPlacement& line = Call(fitted, IDC_LAST_UPDATE, SWP_NOZORDER);
    EXPECT_EQ((std::array{line.y, line.cx, line.cy}), (std::array{c.lineTop, c.clientWidth - 18, c.lineHeightPlaced}))
        << at;
    EXPECT_EQ(Call(fitted, IDC_CURRENCIES_GROUP, SWP_NOMOVE).cy, c.group2Height) << at;
    EXPECT_EQ(fitted.contentBottom, c.contentBottom) << at;
    if (!c.oneARow) {
      const auto thirds = LayoutPlacements(r, c.clientWidth, 26);
      for (std::size_t i = 0; i + 1 < thirds.size(); ++i) EXPECT_EQ(fitted.calls[i], thirds[i]) << at << " step " << i;
    }
  }
  // The narrowest widths for a need: thirds, one a row.
  EXPECT_EQ(ui::SideBySideWidth(r, 68), 240);
  EXPECT_EQ(ui::OneARowWidth(r, 68), 86);
}

}  // namespace
