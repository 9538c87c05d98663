// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/ShellExecute.h"

#include "platform/shell/DesktopEffects.h"
#include "platform/shell/DesktopShell.h"

namespace platform {
namespace {

ShellLauncher& Current() {
  ShellLauncher* launcher = InstalledServices().shellLauncher;
  if (launcher != nullptr) return *launcher;
  static DesktopShell* desktop = new DesktopShell;  // never destroyed, like the process's shell
  return *desktop;
}

}  // namespace

void ReportConnectionError(DWORD code) { Current().ReportConnectionError(code); }

void OpenInBrowser(const std::u16string& address) { Current().OpenInBrowser(address); }

}  // namespace platform
