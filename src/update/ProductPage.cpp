// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/ProductPage.h"

#include <string>

#include "data/AppGlobals.h"
#include "platform/shell/DesktopEffects.h"
#include "update/RateSource.h"

// Turns the update host setting into a site address, appends the fixed product path and hands the
// result to the browser.
void OpenProductPage() {
  const RateSource source = ReadRateSource(g_appGlobals.updateHost, g_appGlobals.referenceUrl);
  const std::u16string page = source.Site() + u"/software/mobile.asp?p=Tarvelo";
  platform::OpenInBrowser(page);
}
