// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/ListFromRates.h"

#include "feed/DollarRates.h"
#include "feed/ListText.h"
#include "feed/RateDate.h"
#include "feed/RateNumbers.h"
#include "feed/ReferenceRates.h"
#include "platform/text/CodePage.h"

namespace feed {

ConvertedList ListFromRates(std::string_view rateFile, const std::string& what, const CurrencyNames& names,
                            std::string_view version) {
  const ReferenceRates source = ReadReferenceRates(rateFile, what);
  ConvertedList result;
  std::vector<ListRecord> records;
  for (const DollarRate& rate : RebaseOnDollar(source, what)) {
    std::u16string code = platform::Widen(rate.code);
    auto name = names.Find(rate.code);
    if (!name) {
      result.notes.push_back("no name known for " + rate.code + "; its code stands as its name");
      name = code;
    }
    records.push_back({std::move(code), std::move(*name), FormatListRate(rate.perDollar)});
  }
  result.bytes = platform::EncodeCodePage(CurrencyListText(DateInWords(source.date), version, records));
  return result;
}

}  // namespace feed
