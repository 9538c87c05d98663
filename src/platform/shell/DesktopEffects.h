// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program asks of the desktop, done by the installed launcher
// (ShellExecute.h). Whether it happened is not looked at.

#include <string>

#include "platform/types/WinTypes.h"

namespace platform {

// Shows the connection-error report for a connection manager status or a
// refused request's result.
void ReportConnectionError(DWORD code);

// Opens the page at `address` in the browser.
void OpenInBrowser(const std::u16string& address);

}  // namespace platform
