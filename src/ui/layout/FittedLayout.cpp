// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/layout/FittedLayout.h"

#include <algorithm>

#include "ui/resources/ResourceIds.h"

namespace ui {

namespace {

int Height(const RECT& r) { return r.bottom - r.top; }
int Margin(const TemplateRects& r) { return r[kRectCurrency1].left; }
int Gap(const TemplateRects& r) { return r[kRectAmount2].left - r[kRectAmount1].right; }

// LayoutPlacements' calls, by the control they place.
enum Call : std::size_t {
  kList3,
  kList2,
  kList1,
  kField3,
  kField2,
  kField1,
  kCode3,
  kCode2,
  kConversionGroup,
  kCurrenciesGroup,
};

}  // namespace

int SideBySideWidth(const TemplateRects& rects, int fieldWidth) {
  return 3 * fieldWidth + 2 * Gap(rects) + 2 * Margin(rects);
}

int OneARowWidth(const TemplateRects& rects, int fieldWidth) { return fieldWidth + 2 * Margin(rects); }

FittedLayout FitPlacements(const TemplateRects& r, const RECT& lastUpdate, int clientWidth, int taskBarHeight,
                           const FitNeeds& needs) {
  const std::array<ControlPlacement, kPlacementCount> thirds = LayoutPlacements(r, clientWidth, taskBarHeight);
  FittedLayout fitted;
  fitted.calls.assign(thirds.begin(), thirds.end());
  std::vector<ControlPlacement>& calls = fitted.calls;
  const int listWidth = calls[kList1].cx;

  // One a row: field k and its label k - 1 rows further down, a row being a
  // label and a field with the gap between the fields below it.
  int shift = 0;
  fitted.oneFieldARow = calls[kField1].cx < needs.fieldWidth;
  if (fitted.oneFieldARow) {
    const int labelAbove = r[kRectAmount2].top - r[kRectCode2].top;
    const int pitch = labelAbove + Height(r[kRectAmount1]) + Gap(r);
    const int left = r[kRectAmount1].left;
    for (const Call field : {kField1, kField2, kField3}) calls[field].cx = listWidth;
    calls[kField2].x = calls[kCode2].x = left;
    calls[kField3].x = calls[kCode3].x = left;
    calls[kField2].y += pitch;
    calls[kCode2].y += pitch;
    calls[kField3].y += 2 * pitch;
    calls[kCode3].y += 2 * pitch;
    shift = 2 * pitch;
    calls[kConversionGroup].cy += shift;
  }

  // The last-update line as wide as the lists, never shorter than its one
  // row of the template, and the group box around it grown by what it grew.
  const int lineHeight = std::max(Height(lastUpdate), needs.lastUpdateHeight ? needs.lastUpdateHeight(listWidth) : 0);
  const int growth = lineHeight - Height(lastUpdate);
  calls[kCurrenciesGroup].cy += growth;

  // Below the fields everything keeps its captured place, moved down by the
  // rows added; the siblings' order stays as the ten calls left it.
  constexpr UINT kMoveOnly = SWP_NOSIZE | SWP_NOZORDER;
  constexpr InsertAfter top = InsertAfter::Top;
  for (const std::size_t list : {kRectCurrency1, kRectCurrency2, kRectCurrency3}) {
    calls.push_back({kCapturedControls[list], top, r[list].left, r[list].top - taskBarHeight + shift, 0, 0, kMoveOnly});
  }
  const RECT& group = r[kRectCurrenciesGroup];
  calls.push_back({IDC_CURRENCIES_GROUP, top, group.left, group.top - taskBarHeight + shift, 0, 0, kMoveOnly});
  calls.push_back({IDC_LAST_UPDATE, top, lastUpdate.left, lastUpdate.top - taskBarHeight + shift, listWidth, lineHeight,
                   SWP_NOZORDER});

  fitted.contentBottom = group.bottom - taskBarHeight + shift + growth + r[kRectConversionGroup].left;
  return fitted;
}

}  // namespace ui
