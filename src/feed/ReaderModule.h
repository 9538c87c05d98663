// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the readers' module ("modules/tarvelo-readers.so" in the program's
// folder) offers: the readers of the downloaded and kept rate files, and
// with them libxml2 and the JSON library, which the program needs only when
// it reads such a file, never on the way to its window.
//
// Nothing is thrown across the module's edge: each reader gives back its
// value or what stopped it, and the caller raises that again on its side.
// What comes back holds no pointer into the module.

#include <optional>
#include <string>
#include <string_view>

#include "feed/CurrencyApiRates.h"
#include "feed/CurrencyNames.h"
#include "feed/ListFromRates.h"
#include "feed/RateHistory.h"

namespace feed {

// A reader's value, or the message of the FeedError that refused its input,
// or that the heap ran out.
template <class Value>
struct ReaderOutcome {
  std::optional<Value> value;
  std::string refusal;
  bool outOfMemory = false;
};

// The module's one exported object, found by kReaderModuleSymbol. The
// members read as the feed functions of the same names.
struct ReaderModuleEntry {
  ReaderOutcome<DollarDay> (*referenceDay)(const SourceFile& file);
  ReaderOutcome<DollarDay> (*currencyApiDay)(const SourceFile& file, const CurrencyNames& names);
  ReaderOutcome<DollarDay> (*readCurrencyApiRates)(std::string_view bytes, const std::string& what);
  ReaderOutcome<RateHistory> (*readRateHistory)(std::string_view bytes, const std::string& what);
  // CurrencyNames::FromIsoCodes; the built-in names when the heap runs out.
  CurrencyNames (*fromIsoCodes)(const std::string& path, std::string* problem);
};

// Relative to the program's folder, beside the program's other modules.
inline constexpr const char* kReaderModuleFileName = "modules/tarvelo-readers.so";
inline constexpr const char* kReaderModuleSymbol = "tarvelo_readers_module";

}  // namespace feed
