// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The port behind the desktop effects (DesktopEffects.h): the installed
// services' shellLauncher (PlatformServices.h), the desktop's when none is
// named.

#include <string>

#include "platform/types/PlatformServices.h"
#include "platform/types/WinTypes.h"

namespace platform {

class ShellLauncher {
 public:
  virtual ~ShellLauncher() = default;
  // TRUE when the effect was started. Never waits for a started program.
  virtual BOOL ReportConnectionError(DWORD code) = 0;
  virtual BOOL OpenInBrowser(const std::u16string& address) = 0;
};

// The desktop's launcher (DesktopShell.h), used when none is installed.
ShellLauncher& DesktopLauncher();

}  // namespace platform
