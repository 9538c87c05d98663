// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The arithmetic of the main dialog's layout: from the window rectangles
// captured once when the dialog opened, the client width and the title-bar
// height, the ten SetWindowPos calls that stretch the lists and group boxes to
// the width and share it among the amount fields in equal thirds. No Qt:
// LayoutControls only applies the calls in order.

#include <array>
#include <cstddef>

#include "platform/window/WindowTypes.h"

namespace ui {

// The captured rectangles, in capture order.
enum TemplateRect : std::size_t {
  kRectCurrency1,
  kRectCurrency2,
  kRectCurrency3,
  kRectAmount1,
  kRectAmount2,
  kRectAmount3,
  kRectConversionGroup,
  kRectCurrenciesGroup,
  kRectCode2,
  kRectCode3,
  kTemplateRectCount,
};

using TemplateRects = std::array<RECT, kTemplateRectCount>;

// The control each rectangle is captured from (GetWindowRect), index by index.
// Code label 1 and the last-update label are neither captured nor moved.
extern const std::array<int, kTemplateRectCount> kCapturedControls;

// One SetWindowPos call. x and y are client coordinates; a part that `flags`
// leaves out (SWP_NOMOVE, SWP_NOSIZE) is 0.
struct ControlPlacement {
  int controlId = 0;
  InsertAfter insertAfter = InsertAfter::Top;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  UINT flags = 0;
  friend bool operator==(const ControlPlacement&, const ControlPlacement&) = default;
};

constexpr std::size_t kPlacementCount = 10;

// The calls in the order they must run: lists 3, 2, 1 sized to the width;
// amount fields 3, 2, 1 in thirds; code labels 3, 2 moved with their fields;
// all raised to the top; then group boxes 1021 and 1022 widened and lowered to
// the bottom. `taskBarHeight` turns the captured screen y into client y.
std::array<ControlPlacement, kPlacementCount> LayoutPlacements(const TemplateRects& rects, int clientWidth,
                                                               int taskBarHeight);

}  // namespace ui
