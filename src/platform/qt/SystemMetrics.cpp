// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/SystemMetrics.h"

#include "platform/qt/FrameworkPorts.h"

// Passes the index on to the current screen metrics, asked anew at each call with nothing cached
// here.
int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return platform::CurrentScreenMetrics().ScreenWidth();
    case SM_CYSCREEN: return platform::CurrentScreenMetrics().ScreenHeight();
    default: return 0;
  }
}
