// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/window/WindowTypes.h"

// SM_CXSCREEN and SM_CYSCREEN: the screen's width and height in pixels, from
// the installed screen metrics (see FrameworkPorts.h). 0 for any other index.
int GetSystemMetrics(int index);
