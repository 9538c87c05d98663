// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The readers of downloaded and kept rate files, reached through the module
// that carries them (feed/ReaderModule.h), so that libxml2 and the JSON
// library are mapped only once the program reads such a file. The module is
// loaded by the first read, after the loader found it to be the file the
// build recorded, and stays loaded.

#include <optional>
#include <string>
#include <string_view>

#include "feed/CurrencyApiRates.h"
#include "feed/CurrencyNames.h"
#include "feed/ListFromRates.h"
#include "feed/RateHistory.h"

// The reads of one command: the first loads and checks the module, on its
// thread. When it cannot be loaded, standard error is told why once, and
// each read while this lives fails with that reason; a later command tries
// again.
class FeedReadersInUse {
 public:
  FeedReadersInUse();
  ~FeedReadersInUse();
  FeedReadersInUse(const FeedReadersInUse&) = delete;
  FeedReadersInUse& operator=(const FeedReadersInUse&) = delete;

  // Why the module cannot be loaded, loading it when no read has yet;
  // empty when it is loaded.
  std::string Problem() const;
};

// The feed's readers of the same names. Each throws what the feed's throws
// (FeedError, std::bad_alloc), and FeedError too when the module cannot be
// loaded: "the rate file readers cannot be loaded: …".
feed::DollarDay ReadReferenceDay(const feed::SourceFile& file);
feed::DollarDay ReadCurrencyApiDay(const feed::SourceFile& file, const feed::CurrencyNames& names);
feed::DollarDay ReadCurrencyApiFile(std::string_view bytes, const std::string& what);
feed::RateHistory ReadRateHistoryFile(std::string_view bytes, const std::string& what);

// iso-codes' names at `path` (CurrencyNames::FromIsoCodes); none when the
// module cannot be loaded.
std::optional<feed::CurrencyNames> ReadIsoCodesNames(const std::string& path);
