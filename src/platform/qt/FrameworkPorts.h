// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two framework services that tests replace: the screen's metrics and
// the message boxes. Each is the installed services' member
// (PlatformServices.h), or its Qt implementation when none is named.

#include "platform/window/MessageBoxPort.h"
#include "platform/window/ScreenMetrics.h"

namespace platform {

ScreenMetrics& CurrentScreenMetrics();
MessageBoxPort& CurrentMessageBoxes();

}  // namespace platform
