// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QWidget;

namespace ui {

// The desktop's colour for warning text on `ground`: the neutral (warning)
// foreground of the KDE colour scheme in force, where there is one and it
// reads on that ground; otherwise an amber that reads on a dark ground and a
// dark amber on a light one.
QColor DesktopWarningColour(const QColor& ground);

// Draws the widget's text in the warning colour over its own ground, or in
// the colours it inherits again.
void ShowAsWarning(QWidget& widget, bool warning);

}  // namespace ui
