// SPDX-License-Identifier: GPL-3.0-or-later
// What the dialog tells about the program and its rates: the About box and
// the last-update line.
#include <algorithm>
#include <vector>

#include "data/AppGlobals.h"
#include "data/CurrencyListFile.h"
#include "conversion/CurrencyItem.h"
#include "data/HostSettings.h"
#include "platform/qt/CWinApp.h"
#include "ui/CConverterDlg.h"
#include "ui/resources/ResourceIds.h"
#include "update/LastUpdateLine.h"
#include "update/RateSource.h"

void CConverterDlg::ShowLastUpdate() {
  const std::u16string date = ReadFileHeader();
  std::vector<ShownCurrency> shown;
  if (!date.empty()) {
    // The list's records, for the dates of the three currencies shown.
    const std::vector<ListEntry> entries = ParseListEntries(ReadListText());
    for (int k = 1; k <= 3; ++k) {
      const std::u16string code(CurrencyItemCode(GetCurrencyText(k)));
      const auto entry =
          std::find_if(entries.begin(), entries.end(), [&](const ListEntry& e) { return e.code == code; });
      if (entry != entries.end()) shown.push_back({code, entry->asOf});
    }
  }
  SetDlgItemText(IDC_LAST_UPDATE, LastUpdateLine(date, shown));
}

void CConverterDlg::ShowAbout() {
  // The rates' sources follow the three lines of the program: those of the
  // shipped list and of "Update", or the list host that "Update" asks.
  const RateSource source = ReadRateSource(g_appGlobals.updateHost, g_appGlobals.referenceUrl);
  const std::u16string rates =
      source.reference ? u"the European Central Bank's reference rates and the open currency API "
                         u"(fawazahmed0/currency-api)"
                       : source.Site();
  const std::u16string text = u"Version " + g_appGlobals.programVersion + u"\nDeveloped by Pellworth" + u"\n" +
                              ConfiguredWebsite() + u"\nRates: " + rates;
  MessageBox(text, MB_ICONINFORMATION);
}
