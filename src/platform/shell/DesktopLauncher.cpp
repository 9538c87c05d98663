// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's launcher, apart from the front: the front reaches it only
// through this function, so it never includes the shell that includes it.
#include "platform/shell/DesktopShell.h"
#include "platform/shell/ShellExecute.h"

namespace platform {

ShellLauncher& DesktopLauncher() {
  static DesktopShell* desktop = new DesktopShell;  // never destroyed, like the process's shell
  return *desktop;
}

}  // namespace platform
