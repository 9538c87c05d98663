// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/ListFromRates.h"

#include <algorithm>

#include "feed/FeedError.h"
#include "feed/ListText.h"
#include "feed/RateDate.h"
#include "feed/RateNumbers.h"
#include "platform/text/CodePage.h"

namespace feed {

// Finds the newest date first, because a record leaves its own date empty only when it equals that
// one, then builds one record per rate in the order given and encodes the finished text once at
// the end.
ConvertedList ListFromDatedRates(const std::vector<DatedRate>& rates, const CurrencyNames& names,
                                 std::string_view version) {
  // For an empty vector max_element would return end(), which must not be dereferenced for its
  // date.
  if (rates.empty()) throw FeedError("no rates to make a list of");
  const CalendarDate newest = std::max_element(rates.begin(), rates.end(), [](const DatedRate& a, const DatedRate& b) {
                                return a.date < b.date;
                              })->date;
  ConvertedList result;
  std::vector<ListRecord> records;
  records.reserve(rates.size());
  for (const DatedRate& rate : rates) {
    std::u16string code = platform::Widen(rate.code);
    auto name = names.Find(rate.code);
    if (!name) {
      result.notes.push_back("no name known for " + rate.code + "; its code stands as its name");
      // Copied, since the code itself is still moved into the record below.
      name = code;
    }
    records.push_back({std::move(code), std::move(*name), FormatListRate(rate.perDollar),
                       rate.date == newest ? std::string() : DateInWords(rate.date)});
  }
  result.bytes = platform::EncodeCodePage(CurrencyListText(DateInWords(newest), version, records));
  return result;
}

}  // namespace feed
