// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/ReferenceList.h"

#include <new>

#include "feed/CurrencyNames.h"
#include "feed/FeedError.h"
#include "feed/ListFromRates.h"
#include "feed/ReferenceRates.h"
#include "platform/text/CodePage.h"

std::u16string ReferenceListText(std::u16string_view rateFile) {
  // The code page gives back the bytes that came, so the feed reads them as
  // the tool reads the downloaded file.
  const std::string bytes = platform::EncodeCodePage(rateFile);
  if (bytes.size() > feed::kMaxRateFileBytes) return {};
  try {
    // Read once per run: parsing the names costs more than the rest. Why a
    // name source is unusable is the tool's to tell; here the list comes out
    // with the built-in names all the same.
    static const feed::CurrencyNames names = [] {
      std::string problem;
      return feed::CurrencyNames::FromIsoCodes(feed::kIsoCodesCurrencyFile, &problem);
    }();
    return platform::DecodeCodePage(feed::ListFromRates({bytes, "the reference rates"}, std::nullopt, names, "").bytes);
  } catch (const feed::FeedError&) {
    return {};
  } catch (const std::bad_alloc&) {
    return {};
  }
}
