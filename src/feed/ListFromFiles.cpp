// SPDX-License-Identifier: GPL-3.0-or-later
// The lists of the downloaded files themselves, on their readers (libxml2's
// and the JSON library's); the merged rates' list alone is ListFromRates.cpp.
#include "feed/CurrencyApiRates.h"
#include "feed/DollarRates.h"
#include "feed/ListFromRates.h"
#include "feed/ReferenceRates.h"
#include "feed/SourceShare.h"

namespace feed {

DollarDay ReferenceDay(const SourceFile& file) {
  const ReferenceRates source = ReadReferenceRates(file.bytes, file.what);
  return DollarDay{source.date, RebaseOnDollar(source, file.what)};
}

DollarDay CurrencyApiDay(const SourceFile& file, const CurrencyNames& names) {
  return ActiveCurrencies(ReadCurrencyApiRates(file.bytes, file.what), names);
}

ConvertedList ListFromRates(const SourceFile& reference, const std::optional<SourceFile>& currencyApi,
                            const CurrencyNames& names, std::string_view version) {
  const DollarDay referenceDay = ReferenceDay(reference);
  std::vector<std::vector<DatedRate>> sources{Dated(referenceDay)};
  if (currencyApi) {
    // Without a list of its own before, the file is judged against the
    // reference rates: the currency API gives every one of them.
    const DollarDay day = CurrencyApiDay(*currencyApi, names);
    CheckPlausibleShare(day, CodesOf(referenceDay), currencyApi->what);
    sources.push_back(Dated(day));
  }
  return ListFromDatedRates(MergeRates(sources), names, version);
}

}  // namespace feed
