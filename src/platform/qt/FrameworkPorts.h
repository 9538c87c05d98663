// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two framework services that tests replace: the screen's metrics and
// the message boxes. Each starts as its Qt implementation; Install puts
// another in its place (null brings the Qt one back) and returns the one it
// replaced. The installed object must outlive its use.

#include "platform/window/MessageBoxPort.h"
#include "platform/window/ScreenMetrics.h"

namespace platform {

ScreenMetrics& CurrentScreenMetrics();
ScreenMetrics* InstallScreenMetrics(ScreenMetrics* metrics);

MessageBoxPort& CurrentMessageBoxes();
MessageBoxPort* InstallMessageBoxes(MessageBoxPort* boxes);

}  // namespace platform
