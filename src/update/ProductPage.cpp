// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/ProductPage.h"

#include <string>

#include "data/AppGlobals.h"
#include "platform/shell/ShellExecute.h"

void OpenProductPage() {
  const std::u16string page = u"http://" + g_appGlobals.updateHost + u"/software/mobile.asp?p=Tarvelo";
  SHELLEXECUTEINFO info{};
  info.cbSize = SHELLEXECUTEINFO_SIZE;
  info.lpFile = u"\\Windows\\iexplore.exe";
  info.lpParameters = page.c_str();
  info.nShow = SW_SHOW;
  ShellExecuteEx(&info);
}
