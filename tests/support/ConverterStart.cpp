// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ConverterStart.h"

#include "conversion/ConversionEngine.h"
#include "conversion/ConversionTriggers.h"
#include "conversion/CurrencyItem.h"
#include "data/CurrencyListFile.h"
#include "platform/text/CodePage.h"

namespace testing_support {

// Puts the converter into a known state for a test. Records become list text, which goes through
// the real decoder and ParseCurrencyList to fill the currency table; StartConverter then fills a
// view from that table, so the records must be loaded first. It keeps the global g_bRecalcReady
// down while it sets up the fields and raises it for one calculation from field 1.
std::string CurrencyListText(const std::vector<ListRecord>& records) {
  std::string text = "<date>1 May 2026</date>\n<version>0.7.4</version>\n";
  for (const auto& r : records) {
    text += "<currency>\n<code><![CDATA[" + r.code + "]]></code>\n<name><![CDATA[" + r.name + "]]></name>\n<rate>" +
            r.rate + "</rate>\n</currency>\n";
  }
  return text + "</list>\n";
}

void LoadCurrencyRecords(const std::vector<ListRecord>& records) {
  ParseCurrencyList(platform::DecodeCodePage(CurrencyListText(records)));
}

void DisarmEngine() {
  g_bRecalcReady = false;
  g_nRecalcSource = 0;
}

void StartConverter(TestConverterView& view, const std::array<std::u16string_view, 3>& codes,
                    std::u16string_view amount) {
  DisarmEngine();
  RefreshCurrencyLists(view, 1);  // not armed: fills and labels the lists, converts nothing
  for (int k = 1; k <= 3; ++k) {
    // Lists count from 1, codes from 0. The label below is read back from the list, so it follows
    // what was really selected.
    view.SelectCurrency(k, view.PositionOf(k, codes[static_cast<std::size_t>(k - 1)]));
    view.SetCodeLabel(k, std::u16string(CurrencyItemCode(view.GetCurrencyText(k))));
  }
  view.SetAmountText(1, std::u16string(amount));
  view.SetAmountText(2, u"");
  view.SetAmountText(3, u"");
  g_bRecalcReady = true;
  Recalculate(view, 1);
  view.ClearLog();
}

}  // namespace testing_support
