// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The chart in the colours and the font of the window around it. Qt Charts'
// themes keep colours of their own; the light or the dark one is taken by the
// palette's lightness, for line colours that stand out on that ground, and
// every colour of text and ground then comes from the palette.

#include <QFont>
#include <QPalette>

#include "ui/history/HistoryPlot.h"

namespace history {

// True when the palette's window is dark, so that the chart takes the dark theme.
bool IsDarkPalette(const QPalette& palette);

void ApplyChartLook(const HistoryPlot& plot, const QPalette& palette, const QFont& font);

}  // namespace history
