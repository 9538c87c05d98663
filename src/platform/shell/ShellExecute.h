// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Starting a program or shell target with a parameter text. ShellExecuteEx
// goes to the installed services' shellLauncher (PlatformServices.h), the
// desktop's when none is named.

#include <string>

#include "platform/types/PlatformServices.h"
#include "platform/types/WinTypes.h"

// The size that callers put in cbSize: the record's size on the device,
// whatever this platform's pointers make of the record below.
constexpr DWORD SHELLEXECUTEINFO_SIZE = 60;

struct SHELLEXECUTEINFO {
  DWORD cbSize;
  DWORD fMask;
  void* hwnd;  // owner window; none here
  const char16_t* lpVerb;
  const char16_t* lpFile;
  const char16_t* lpParameters;
  const char16_t* lpDirectory;
  int nShow;
};

// TRUE when the target was started. Never waits for the started program.
BOOL ShellExecuteEx(SHELLEXECUTEINFO* info);

namespace platform {

// The port behind ShellExecuteEx and the desktop effects (DesktopEffects.h).
class ShellLauncher {
 public:
  virtual ~ShellLauncher() = default;
  // Starts what the record names; TRUE when it was started.
  virtual BOOL Launch(const SHELLEXECUTEINFO& info) = 0;
  // The effects the program asks for. Unless a launcher does them itself,
  // each is the start of the device's form (DeviceShellForm.h) through
  // Launch.
  virtual BOOL ReportConnectionError(DWORD code);
  virtual BOOL OpenInBrowser(const std::u16string& address);
};

// The desktop's launcher (DesktopShell.h), used when none is installed.
ShellLauncher& DesktopLauncher();

}  // namespace platform
