// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// The screen as the program sees it: its size in pixels and its pixels per
// logical inch. The Qt implementation lets the dialog's window stand for the
// screen; tests install a double with the sizes and densities of real devices.
class ScreenMetrics {
 public:
  virtual ~ScreenMetrics() = default;
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  virtual int LogPixelsX() const = 0;
  // Whether the screen is a desktop, where a dialog's window chooses its own
  // size, rather than a device's, which the dialog fills as it is.
  virtual bool IsDesktop() const = 0;
};

}  // namespace platform
