// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/window/ScreenMetrics.h"

class QWidget;

namespace platform {

// On the desktop the dialog fills its window as it filled the device's
// screen, so the window's size stands for the screen's: a rotation is a
// resize that changes both dimensions. The window is that of the first dialog
// still open; before any exists, the screen is the device's portrait
// 240 x 320, scaled with the display's density, and a new dialog window opens
// with that size or, zoomed as the dialog asks, larger (see CDialog).
class WindowScreenMetrics : public ScreenMetrics {
 public:
  int ScreenWidth() const override;
  int ScreenHeight() const override;
  // The pixels per logical inch of the display the window is on.
  int LogPixelsX() const override;
  bool IsDesktop() const override { return true; }

  // Called by a dialog as its window is made; a window is kept until it is
  // destroyed.
  static void OfferScreenWindow(QWidget* window);
  static QWidget* ScreenWindow();
};

}  // namespace platform
