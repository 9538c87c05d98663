// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/layout/DialogLayout.h"

#include "ui/resources/ResourceIds.h"

namespace ui {

// Computes the main dialog's ten window placements from captured rectangles and the client width,
// leaving it to the caller to apply them. This table pairs controls with rectangles by index, so
// its order must stay that of TemplateRect.
const std::array<int, kTemplateRectCount> kCapturedControls = {
    IDC_CURRENCY1, IDC_CURRENCY2,        IDC_CURRENCY3,        IDC_AMOUNT1, IDC_AMOUNT2,
    IDC_AMOUNT3,   IDC_CONVERSION_GROUP, IDC_CURRENCIES_GROUP, IDC_CODE2,   IDC_CODE3,
};

namespace {

int Height(const RECT& r) { return r.bottom - r.top; }

}  // namespace

std::array<ControlPlacement, kPlacementCount> LayoutPlacements(const TemplateRects& r, int clientWidth,
                                                               int taskBarHeight) {
  // The captured left inset is taken on both sides: a left of 10 and a client width of 320 give
  // 300.
  const int listWidth = clientWidth - 2 * r[kRectCurrency1].left;
  const int listHeight = Height(r[kRectCurrency1]);
  const int groupWidth = clientWidth - 2 * r[kRectConversionGroup].left;
  const int gap = r[kRectAmount2].left - r[kRectAmount1].right;
  // The division can leave up to two pixels unused at the right: with a width of 300 and gaps of
  // 10, 280 / 3 gives 93.
  const int fieldWidth = (listWidth - 2 * gap) / 3;  // truncated toward zero
  const int x2 = r[kRectAmount1].left + fieldWidth + gap;
  const int x3 = x2 + fieldWidth + gap;

  constexpr InsertAfter top = InsertAfter::Top;
  constexpr InsertAfter bottom = InsertAfter::Bottom;
  // Each raise goes above the one before, so control 1 ends above 2 and 3. FitPlacements picks
  // these entries by position, so a reorder must be matched in its Call enum.
  return {{
      {IDC_CURRENCY3, top, 0, 0, listWidth, listHeight, SWP_NOMOVE},
      {IDC_CURRENCY2, top, 0, 0, listWidth, listHeight, SWP_NOMOVE},
      {IDC_CURRENCY1, top, 0, 0, listWidth, listHeight, SWP_NOMOVE},
      {IDC_AMOUNT3, top, x3, r[kRectAmount3].top - taskBarHeight, fieldWidth, Height(r[kRectAmount3]), 0},
      {IDC_AMOUNT2, top, x2, r[kRectAmount2].top - taskBarHeight, fieldWidth, Height(r[kRectAmount2]), 0},
      {IDC_AMOUNT1, top, 0, 0, fieldWidth, Height(r[kRectAmount1]), SWP_NOMOVE},
      {IDC_CODE3, top, x3, r[kRectCode3].top - taskBarHeight, 0, 0, SWP_NOSIZE},
      {IDC_CODE2, top, x2, r[kRectCode2].top - taskBarHeight, 0, 0, SWP_NOSIZE},
      {IDC_CONVERSION_GROUP, bottom, 0, 0, groupWidth, Height(r[kRectConversionGroup]), SWP_NOMOVE},
      {IDC_CURRENCIES_GROUP, bottom, 0, 0, groupWidth, Height(r[kRectCurrenciesGroup]), SWP_NOMOVE},
  }};
}

}  // namespace ui
