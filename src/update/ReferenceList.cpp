// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/ReferenceList.h"

#include <new>

#include "data/CurrencyListFile.h"
#include "feed/CurrencyApiRates.h"
#include "feed/CurrencyNames.h"
#include "feed/DollarRates.h"
#include "feed/FeedError.h"
#include "feed/ListFromRates.h"
#include "feed/RateNumbers.h"
#include "feed/SourceShare.h"
#include "platform/text/CodePage.h"

namespace {

using feed::DatedRate;
using platform::EncodeCodePage;

// Read once per run: parsing the names costs more than the rest. Why a name
// source is unusable is the tool's to tell; here the list comes out with the
// built-in names all the same.
const feed::CurrencyNames& Names() {
  static const feed::CurrencyNames names = [] {
    std::string problem;
    return feed::CurrencyNames::FromIsoCodes(feed::kIsoCodesCurrencyFile, &problem);
  }();
  return names;
}

// A source's rates, or the reason it was refused.
template <class Read>
SourceRead Judged(Read read) {
  try {
    return {read(), {}};
  } catch (const feed::FeedError& error) {
    return {std::nullopt, error.what()};
  } catch (const std::bad_alloc&) {
    return {std::nullopt, "out of memory"};
  }
}

feed::CodeSet CodesOf(const std::vector<DatedRate>& rates) {
  feed::CodeSet codes;
  for (const DatedRate& rate : rates) codes.insert(rate.code);
  return codes;
}

}  // namespace

std::vector<DatedRate> PreviousRates(const ShownList& list) {
  const auto listDay = feed::ParseDateInWords(EncodeCodePage(list.date));
  std::vector<DatedRate> rates;
  rates.reserve(list.entries.size());
  for (const ListEntry& entry : list.entries) {
    const std::string code = EncodeCodePage(entry.code);
    const auto rate = feed::ParseSourceRate(EncodeCodePage(entry.rate));
    const auto day = entry.asOf.empty() ? listDay : feed::ParseDateInWords(EncodeCodePage(entry.asOf));
    // A day after tomorrow would win over every fresh rate for ever.
    if (code == "USD" || !rate || !day || !feed::IsPlausibleRateDate(*day) || !Names().IsActive(code)) continue;
    try {
      feed::CheckDollarRate({code, *rate}, "the list before");
    } catch (const feed::FeedError&) {
      continue;
    }
    rates.push_back({code, *rate, *day});
  }
  return rates;
}

SourceRead ReadReferenceSource(std::string_view bytes) {
  return Judged([&] {
    const feed::DollarDay day = feed::ReferenceDay({bytes, kReferenceRates});
    feed::CheckPlausibleShare(day, {}, kReferenceRates);
    return feed::Dated(day);
  });
}

SourceRead ReadDollarSource(std::string_view bytes, const std::vector<DatedRate>& previous,
                            const SourceRead& reference) {
  return Judged([&] {
    const feed::DollarDay day = feed::CurrencyApiDay({bytes, kDollarRates}, Names());
    feed::CodeSet expected = CodesOf(previous);
    if (reference.rates) {
      for (const DatedRate& rate : *reference.rates) expected.erase(rate.code);
    }
    feed::CheckPlausibleShare(day, expected, kDollarRates);
    return feed::Dated(day);
  });
}

std::string ReferenceListBytes(const SourceRead& reference, const SourceRead& dollar,
                               const std::vector<DatedRate>& previous) {
  if (!reference.rates && !dollar.rates) return {};
  std::vector<std::vector<DatedRate>> sources;
  if (reference.rates) sources.push_back(*reference.rates);
  if (dollar.rates) sources.push_back(*dollar.rates);
  // Last, so that a source that came wins on the same day; a newer rate of
  // the list before wins over an older one that came.
  std::vector<DatedRate> before = previous;
  if (reference.rates && dollar.rates) {
    // Both sources spoke: what neither names any more is out of the list.
    const feed::CodeSet given = [&] {
      feed::CodeSet codes = CodesOf(*reference.rates);
      codes.merge(CodesOf(*dollar.rates));
      return codes;
    }();
    std::erase_if(before, [&](const DatedRate& rate) { return !given.contains(rate.code); });
  }
  sources.push_back(std::move(before));
  try {
    return feed::ListFromDatedRates(feed::MergeRates(sources), Names(), "").bytes;
  } catch (const feed::FeedError&) {
    return {};
  } catch (const std::bad_alloc&) {
    return {};
  }
}
