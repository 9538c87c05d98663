// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main dialog's layout made to show what its controls hold. The thirds
// of LayoutPlacements stay as long as each third shows the longest amount
// whole; where it does not, the fields go one a row, each with its code
// label above it, as wide as the lists, and what lies below them moves down
// by the rows added. The last-update line is as wide as the lists and as
// tall as its lines; the group box around it grows with it. No Qt: the
// dialog measures the texts and applies the calls.

#include <functional>
#include <vector>

#include "ui/layout/DialogLayout.h"

namespace ui {

struct FittedLayout {
  // LayoutPlacements' ten calls (changed where the fields go one a row, and
  // the second group box as tall as the last-update line needs), then the
  // moves and sizes of the controls below the fields and of the last-update
  // line, which keep their places in the siblings' order.
  std::vector<ControlPlacement> calls;
  bool oneFieldARow = false;
  // The client height down to the last group box and a margin as wide as
  // the group boxes' inset from the sides.
  int contentBottom = 0;
};

struct FitNeeds {
  // The narrowest amount field that shows every amount whole.
  int fieldWidth = 0;
  // The height the last-update line needs at a width.
  std::function<int(int width)> lastUpdateHeight;
};

// `lastUpdate` is the last-update line's window rectangle, captured with the
// others.
FittedLayout FitPlacements(const TemplateRects& rects, const RECT& lastUpdate, int clientWidth, int taskBarHeight,
                           const FitNeeds& needs);

// The narrowest client widths at which the fields show every amount whole
// side by side, and one a row.
int SideBySideWidth(const TemplateRects& rects, int fieldWidth);
int OneARowWidth(const TemplateRects& rects, int fieldWidth);

}  // namespace ui
