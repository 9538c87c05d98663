// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/ReferenceList.h"

#include <new>
#include <optional>
#include <vector>

#include "data/CurrencyListFile.h"
#include "feed/CurrencyApiRates.h"
#include "feed/CurrencyNames.h"
#include "feed/DollarRates.h"
#include "feed/FeedError.h"
#include "feed/ListFromRates.h"
#include "feed/MergedRates.h"
#include "feed/RateNumbers.h"
#include "platform/diagnostics/StandardError.h"
#include "platform/text/CodePage.h"

namespace {

using feed::DatedRate;
using platform::EncodeCodePage;

constexpr char kReferenceRates[] = "the reference rates";
constexpr char kDollarRates[] = "the currency API's rates";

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

// A source's rates, or nothing, with the reason on standard error.
template <class Read>
std::optional<std::vector<DatedRate>> SourceRates(const char* source, Read read) {
  try {
    return read();
  } catch (const feed::FeedError& error) {
    platform::TellStandardError({source, " could not be used: ", error.what()});
  } catch (const std::bad_alloc&) {
    platform::TellStandardError({source, " could not be used: out of memory"});
  }
  return std::nullopt;
}

// The records of the list shown until now, each with its date: its own where
// it has one, else the list's. A record whose rate or date the feed would
// not write (a rate outside the plausible band, a date after tomorrow) is
// left out, and so is a record of the dollar, the base row.
std::vector<DatedRate> PreviousRates(std::u16string_view list) {
  const auto listDay = feed::ParseDateInWords(EncodeCodePage(ParseListHeader(list).date));
  std::vector<DatedRate> rates;
  for (const ListEntry& entry : ParseListEntries(list)) {
    const std::string code = EncodeCodePage(entry.code);
    const auto rate = feed::ParseSourceRate(EncodeCodePage(entry.rate));
    const auto day = entry.asOf.empty() ? listDay : feed::ParseDateInWords(EncodeCodePage(entry.asOf));
    // A day after tomorrow would win over every fresh rate for ever.
    if (code == "USD" || !rate || !day || !feed::IsPlausibleRateDate(*day)) continue;
    try {
      feed::CheckDollarRate({code, *rate}, "the list before");
    } catch (const feed::FeedError&) {
      continue;
    }
    rates.push_back({code, *rate, *day});
  }
  return rates;
}

}  // namespace

bool ReadsAsDollarRates(std::u16string_view text) {
  try {
    feed::ReadCurrencyApiRates(EncodeCodePage(text), kDollarRates);
    return true;
  } catch (const feed::FeedError&) {
    return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

std::u16string ReferenceListText(const ReferenceDownloads& downloads, std::u16string_view previousList,
                                 std::vector<std::string>* unusable) {
  // The code page gives back the bytes that came, so the feed reads them as
  // the tool reads the downloaded files.
  const std::string referenceBytes = EncodeCodePage(downloads.referenceRates);
  const std::string dollarBytes = EncodeCodePage(downloads.dollarRates);
  const auto reference = SourceRates(kReferenceRates, [&] {
    return feed::Dated(feed::ReferenceDay({referenceBytes, kReferenceRates}));
  });
  const auto dollar = SourceRates(kDollarRates, [&] {
    return feed::Dated(feed::CurrencyApiDay({dollarBytes, kDollarRates}, Names()));
  });
  if (unusable != nullptr) {
    unusable->clear();
    if (!reference) unusable->emplace_back(kReferenceRates);
    if (!dollar) unusable->emplace_back(kDollarRates);
  }
  if (!reference && !dollar) return {};

  std::vector<std::vector<DatedRate>> sources;
  if (reference) sources.push_back(*reference);
  if (dollar) sources.push_back(*dollar);
  // Last, so that a source that came wins on the same day.
  if (!reference || !dollar) sources.push_back(PreviousRates(previousList));
  try {
    return platform::DecodeCodePage(feed::ListFromDatedRates(feed::MergeRates(sources), Names(), "").bytes);
  } catch (const feed::FeedError&) {
    return {};
  } catch (const std::bad_alloc&) {
    return {};
  }
}
