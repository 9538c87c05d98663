// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/ReferenceList.h"

#include <mutex>
#include <new>

#include "data/CurrencyListFile.h"
#include "feed/CurrencyNames.h"
#include "feed/DollarRates.h"
#include "feed/FeedError.h"
#include "feed/ListFromRates.h"
#include "feed/RateNumbers.h"
#include "feed/SourceShare.h"
#include "platform/text/CodePage.h"
#include "update/FeedReaders.h"

namespace {

using feed::DatedRate;
using platform::EncodeCodePage;

// Read once per run: parsing the names costs more than the rest. Without
// the readers' module the built-in names stand in, and the next call tries
// again: an update without it reads no file anyway.
const feed::CurrencyNames& Names() {
  static std::mutex mutex;
  static std::optional<feed::CurrencyNames> read;
  static const feed::CurrencyNames builtIn;
  const std::lock_guard<std::mutex> lock(mutex);
  if (!read) read = ReadIsoCodesNames(feed::kIsoCodesCurrencyFile);
  return read ? *read : builtIn;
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
    const feed::DollarDay day = ReadReferenceDay({bytes, kReferenceRates});
    feed::CheckPlausibleShare(day, {}, kReferenceRates);
    return feed::Dated(day);
  });
}

SourceRead ReadDollarSource(std::string_view bytes, const std::vector<DatedRate>& previous,
                            const SourceRead& reference) {
  return Judged([&] {
    const feed::DollarDay day = ReadCurrencyApiDay({bytes, kDollarRates}, Names());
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
