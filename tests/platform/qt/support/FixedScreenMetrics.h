// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/ServicesScope.h"
#include "platform/window/ScreenMetrics.h"

class CWnd;

namespace testing_support {

// A screen of a chosen size and density (240 x 320 at 96, 480 x 640 at 192,
// 320 x 320 at 128 ...). Installed as the screen metrics for its lifetime; the
// previous metrics come back when it is destroyed. Counts how often the
// density is read.
class FixedScreenMetrics : public platform::ScreenMetrics {
 public:
  FixedScreenMetrics(int width = 240, int height = 320, int logPixelsX = 96);
  ~FixedScreenMetrics() override;
  FixedScreenMetrics(const FixedScreenMetrics&) = delete;
  FixedScreenMetrics& operator=(const FixedScreenMetrics&) = delete;

  void Set(int width, int height, int logPixelsX);
  // Sets the size and resizes the dialog's window to it, as turning the
  // device does; the window's WM_SIZE arrives before this returns.
  void Rotate(CWnd& dialog, int width, int height);

  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }
  int LogPixelsX() const override;
  bool IsDesktop() const override { return false; }
  int densityReads() const { return densityReads_; }

 private:
  int width_;
  int height_;
  int logPixelsX_;
  mutable int densityReads_ = 0;
  // Last, so that it is the first to go.
  ServicesScope installed_{platform::InstalledServices().With(&platform::PlatformServices::screenMetrics, this)};
};

// The program's own screen metrics, a desktop's, in place of any double for
// the object's lifetime: a dialog's window chooses its size and then stands
// for the screen.
class DesktopScreen {
 private:
  ServicesScope installed_{platform::InstalledServices().With(&platform::PlatformServices::screenMetrics, nullptr)};
};

}  // namespace testing_support
