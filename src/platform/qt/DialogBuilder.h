// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <vector>

#include "platform/window/DialogTemplate.h"
#include "platform/window/DialogUnits.h"

class QWidget;

namespace platform {

// The template's font at the given density: the desktop's general font stands
// for the device's "System" font (and for a template without a font), at the
// template's point size.
QFont DialogFont(const DialogTemplate& dialog, int logPixelsX);

// Dialog units of that font: the vertical unit comes from its height.
DialogUnitScale ScaleFor(const QFont& font, int logPixelsX);

struct BuiltControl {
  const ControlTemplate* control;
  QWidget* widget;
};

// Creates the controls in `client`, in template order, so that the first is
// the topmost sibling and the first in the focus order. Each widget's object
// name is its control number; its accessible name and description are the
// template's, and a static text labels the control that the template says.
std::vector<BuiltControl> BuildControls(const DialogTemplate& dialog, QWidget* client, const DialogUnitScale& scale);

}  // namespace platform
