// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/shell/ShellExecute.h"

namespace platform {

// The shell targets the program starts, realised on a Linux desktop:
//   ":MSREMNET" with "-CMERROR 0x<code> -report": the connection-error
//     report, a desktop notification (notify-send) when a session bus is
//     there and the program can be started, else one line on standard error;
//   "\Windows\iexplore.exe" with an http or https address: the desktop's
//     browser (xdg-open).
// Anything else is refused. Programs are started with an argument vector,
// never through a shell, and never waited for.
class DesktopShell final : public ShellLauncher {
 public:
  BOOL Launch(const SHELLEXECUTEINFO& info) override;
};

// The code of a connection-error report's parameters, or nullopt when the
// text is not "-CMERROR 0x<1 to 8 hex digits> -report".
std::optional<DWORD> ConnectionErrorCode(std::u16string_view parameters);

// What the report shows for a code.
std::string ConnectionErrorText(DWORD code);

// True for an http:// or https:// address without spaces or controls, the
// only thing handed to the browser.
bool IsWebAddress(std::u16string_view text);

}  // namespace platform
