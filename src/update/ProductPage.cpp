// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/ProductPage.h"

#include <string>

#include "data/AppGlobals.h"
#include "platform/shell/ShellExecute.h"
#include "update/RateSource.h"

void OpenProductPage() {
  const RateSource source = ReadRateSource(g_appGlobals.updateHost, g_appGlobals.referenceUrl);
  const std::u16string page = source.Site() + u"/software/mobile.asp?p=Tarvelo";
  SHELLEXECUTEINFO info{};
  info.cbSize = SHELLEXECUTEINFO_SIZE;
  info.lpFile = u"\\Windows\\iexplore.exe";
  info.lpParameters = page.c_str();
  info.nShow = SW_SHOW;
  ShellExecuteEx(&info);
}
