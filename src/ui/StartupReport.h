// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// For the start-up benchmark: when the environment has
// TARVELO_REPORT_STARTUP=1, prints the one line "startup-ready" on standard
// output, flushed, as soon as `window` has been drawn and the event loop
// first has nothing left to do. Once per process; without the variable,
// nothing at all.
void ReportStartupWhenIdle(QWidget* window);

}  // namespace ui
