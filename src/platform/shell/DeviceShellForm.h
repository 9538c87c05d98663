// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shell starts in the form the program has always written them: the two
// targets and the parameter text of the connection-error report. The one
// place that writes them (ShellLauncherEffects.cpp) and the one that reads them
// (DesktopShell.cpp) both take them from here.

#include <optional>
#include <string>
#include <string_view>

#include "platform/types/WinTypes.h"

namespace platform {

// The connection-error report, with ErrorReportParameters(code).
inline constexpr std::u16string_view kErrorReportTarget = u":MSREMNET";
// The browser, with the page's address as its only parameter.
inline constexpr std::u16string_view kBrowserProgram = u"\\Windows\\iexplore.exe";

// "-CMERROR 0x<code> -report", the code in lower-case hex digits without
// leading zeros.
std::u16string ErrorReportParameters(DWORD code);

// The code of a connection-error report's parameters, or nullopt when the
// text is not "-CMERROR 0x<1 to 8 hex digits> -report".
std::optional<DWORD> ConnectionErrorCode(std::u16string_view parameters);

}  // namespace platform
