// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/ShellExecute.h"

#include "platform/shell/DesktopEffects.h"

namespace platform {
namespace {

// Forwards each effect to a launcher looked up anew on every call, so a newly installed one takes
// over at once, and drops its BOOL.
ShellLauncher& Current() {
  ShellLauncher* launcher = InstalledServices().shellLauncher;
  return launcher != nullptr ? *launcher : DesktopLauncher();
}

}  // namespace

void ReportConnectionError(DWORD code) { Current().ReportConnectionError(code); }

void OpenInBrowser(const std::u16string& address) { Current().OpenInBrowser(address); }

}  // namespace platform
