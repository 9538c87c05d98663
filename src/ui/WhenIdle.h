// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace ui {

// Runs `then` once `window` has been drawn and the event loop has handled
// the events queued until then: the shown dialog holds its first converted
// amounts. Nothing runs when the window goes first.
void WhenDrawnAndIdle(QWidget* window, std::function<void()> then);

}  // namespace ui
