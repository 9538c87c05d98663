// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/AppGlobals.h"

#include "data/HostSettings.h"
#include "platform/text/CodePage.h"

using platform::Widen;

// Sets the start values of the process-wide strings; the setting names and values start empty. The
// file version begins as the program's own and holds until ReadFileHeader finds a version in the
// list file it reads.
AppGlobals::AppGlobals()
    : registryKeyPath(Widen("Software\\Apps\\Orlenby Tarvelo")),
      dataFolder(Widen("\\My Documents")),
      currencyFileName(Widen("currency.xml")),
      currencyFilePath(dataFolder + u"\\" + currencyFileName),
      programVersion(u"" TARVELO_PROGRAM_VERSION),
      fileVersion(programVersion),
      updateHost(ConfiguredUpdateHost()),
      referenceUrl(ConfiguredReferenceUrl()),
      historyUrl(ConfiguredHistoryUrl()),
      currencyApiUrl(ConfiguredCurrencyApiUrl()),
      currencyApiFallbackUrl(ConfiguredCurrencyApiFallbackUrl()),
      currencyApiHistoryUrl(ConfiguredCurrencyApiHistoryUrl()),
      caFile(ConfiguredCaFile()) {}
