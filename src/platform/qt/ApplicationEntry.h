// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CWinApp;

namespace platform {

// The program's start: when no display can be opened, prints one line on
// standard error and returns 1. Otherwise reads the user's decimal separator
// (see DecimalSeparator.h), creates the QApplication (a test's own is used as
// it is), names it after `app`, calls app.StartApplication() once and, when
// that asks for it, runs the event loop. Returns the process's exit code. `argc` and `argv` must live until it returns.
int RunApplication(int& argc, char** argv, CWinApp& app);

}  // namespace platform
