// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace platform {

// Today in the user's time zone: the day on the calendar beside the machine,
// which is what a list's date is compared with. A test sets the day through
// PlatformServices::today.
std::chrono::sys_days LocalToday();

}  // namespace platform
