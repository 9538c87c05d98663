// SPDX-License-Identifier: GPL-3.0-or-later
// The exported entry of the readers' module; everything else in the module
// is hidden, so its calls stay inside it.
#include <new>
#include <type_traits>

#include "feed/FeedError.h"
#include "feed/ReaderModule.h"

namespace {

using feed::ReaderOutcome;

// What `read` gives, with its FeedError or the heap's end caught here: an
// exception does not leave the module, whose hidden types the caller's
// handlers would have to match across the edge.
template <class Read>
ReaderOutcome<std::invoke_result_t<Read>> Caught(Read read) {
  try {
    return {read(), {}};
  } catch (const feed::FeedError& error) {
    return {std::nullopt, error.what()};
  } catch (const std::bad_alloc&) {
    return {std::nullopt, {}, true};
  }
}

ReaderOutcome<feed::DollarDay> ReferenceDay(const feed::SourceFile& file) {
  return Caught([&] { return feed::ReferenceDay(file); });
}

ReaderOutcome<feed::DollarDay> CurrencyApiDay(const feed::SourceFile& file, const feed::CurrencyNames& names) {
  return Caught([&] { return feed::CurrencyApiDay(file, names); });
}

ReaderOutcome<feed::DollarDay> ReadCurrencyApiRates(std::string_view bytes, const std::string& what) {
  return Caught([&] { return feed::ReadCurrencyApiRates(bytes, what); });
}

ReaderOutcome<feed::RateHistory> ReadRateHistory(std::string_view bytes, const std::string& what) {
  return Caught([&] { return feed::ReadRateHistory(bytes, what); });
}

feed::CurrencyNames FromIsoCodes(const std::string& path, std::string* problem) {
  try {
    return feed::CurrencyNames::FromIsoCodes(path, problem);
  } catch (const std::bad_alloc&) {
    *problem = path + ": out of memory";
    return {};
  }
}

}  // namespace

extern "C" {
__attribute__((visibility("default"))) extern const feed::ReaderModuleEntry tarvelo_readers_module;
const feed::ReaderModuleEntry tarvelo_readers_module{&ReferenceDay, &CurrencyApiDay, &ReadCurrencyApiRates,
                                                     &ReadRateHistory, &FromIsoCodes};
}
