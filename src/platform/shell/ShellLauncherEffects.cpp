// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/DeviceShellForm.h"
#include "platform/shell/ShellExecute.h"

namespace platform {
namespace {

// Gives launchers their default effects by packing each one into a device-form record and passing
// it to the launcher's own Launch.
BOOL Start(ShellLauncher& launcher, std::u16string_view file, const std::u16string& parameters, int show) {
  // A view need not end in a zero, so the target is copied. The record borrows this copy and the
  // parameters; a launcher must copy what it keeps after Launch returns.
  const std::u16string target(file);
  SHELLEXECUTEINFO info{};
  info.cbSize = SHELLEXECUTEINFO_SIZE;
  info.fMask = 0;
  info.hwnd = nullptr;
  info.lpVerb = nullptr;
  info.lpFile = target.c_str();
  info.lpParameters = parameters.c_str();
  info.lpDirectory = nullptr;
  info.nShow = show;
  return launcher.Launch(info);
}

}  // namespace

BOOL ShellLauncher::ReportConnectionError(DWORD code) {
  return Start(*this, kErrorReportTarget, ErrorReportParameters(code), SW_SHOWNORMAL);
}

BOOL ShellLauncher::OpenInBrowser(const std::u16string& address) {
  return Start(*this, kBrowserProgram, address, SW_SHOW);
}

}  // namespace platform
