// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/FrameworkPorts.h"

#include "platform/qt/QtMessageBoxes.h"
#include "platform/qt/WindowScreenMetrics.h"
#include "platform/types/PlatformServices.h"

namespace platform {

// The installed service is looked up on every call, so a replacement takes effect at the next one;
// callers should not hold on to the reference.
ScreenMetrics& CurrentScreenMetrics() {
  static WindowScreenMetrics qtMetrics;
  ScreenMetrics* installed = InstalledServices().screenMetrics;
  return installed != nullptr ? *installed : qtMetrics;
}

MessageBoxPort& CurrentMessageBoxes() {
  // Built at the first call, even when an installed service is returned.
  static QtMessageBoxes qtBoxes;
  MessageBoxPort* installed = InstalledServices().messageBoxes;
  return installed != nullptr ? *installed : qtBoxes;
}

}  // namespace platform
