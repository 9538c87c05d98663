// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program asks of the desktop, done by the launcher that
// ShellExecuteEx uses (ShellExecute.h): the desktop's does each directly, a
// launcher that only records starts sees each in the device's form
// (DeviceShellForm.h). Whether it happened is not looked at.

#include <string>

#include "platform/types/WinTypes.h"

namespace platform {

// Shows the connection-error report for a connection manager status or a
// refused request's result.
void ReportConnectionError(DWORD code);

// Opens the page at `address` in the browser.
void OpenInBrowser(const std::u16string& address);

}  // namespace platform
