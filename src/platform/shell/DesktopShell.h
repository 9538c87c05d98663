// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "platform/shell/ShellExecute.h"

namespace platform {

// The desktop effects realised on a Linux desktop:
//   the connection-error report: a desktop notification (notify-send) when
//     a session bus is there and the program can be started, else one line
//     on standard error;
//   the browser with an http or https address: the desktop's browser
//     (xdg-open); any other address is refused.
// Programs are started with an argument vector, never through a shell, and
// never waited for.
class DesktopShell final : public ShellLauncher {
 public:
  BOOL ReportConnectionError(DWORD code) override;
  BOOL OpenInBrowser(const std::u16string& address) override;
};

// What the report shows for a code.
std::string ConnectionErrorText(DWORD code);

// True for an http:// or https:// address without spaces or controls, the
// only thing handed to the browser.
bool IsWebAddress(std::u16string_view text);

}  // namespace platform
