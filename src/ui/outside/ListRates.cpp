// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/outside/ListRates.h"

#include <algorithm>
#include <cstdio>

#include "conversion/CurrencyItem.h"
#include "conversion/StartPicks.h"
#include "data/AppGlobals.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "data/SettingsStore.h"
#include "feed/RateDate.h"
#include "platform/files/DevicePath.h"
#include "platform/files/FileAccess.h"
#include "platform/files/ProgramFolder.h"
#include "platform/text/CodePage.h"

namespace ui {

namespace {

// Loads the currency list and the user's own currencies, then converts amounts and dates each
// answer by the rates behind it. Load fills the cached state, and Refresh repeats it when the
// stored list's time has changed or no converter exists. RowOf turns a code into a table row, and
// Convert takes such rows. The codes come from the global g_currencyTable, so a row number should
// not be kept across a Load.
char16_t FoldedAscii(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

bool SameCode(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldedAscii(a[i]) != FoldedAscii(b[i])) return false;
  }
  return true;
}

// "2026-07-06" for a list's "6 July 2026"; the words themselves otherwise.
std::string IsoDate(const std::u16string& words) {
  std::string bytes = platform::EncodeCodePage(words);
  const std::optional<feed::CalendarDate> date = feed::ParseDateInWords(bytes);
  if (!date) return bytes;
  char text[16] = {};
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date->year, date->month, date->day);
  return text;
}

}  // namespace

std::optional<std::chrono::system_clock::time_point> ListRates::StoredListTime() const {
  if (g_appGlobals.currencyFilePath.empty()) return std::nullopt;
  return platform::ModificationTime(platform::ReadPathOf(platform::ToNativePath(g_appGlobals.currencyFilePath)));
}

bool ListRates::Load() {
  // Dropped first, so that a Load that fails leaves Usable false, and the next Refresh tries
  // again.
  converter_.reset();
  userRows_.clear();
  olderDates_.clear();
  InitDataPaths();
  loaded_ = true;
  loadedTime_ = StoredListTime();
  const auto& codes = g_currencyTable.codes();
  // One row number indexes codes, names and rates alike, so lists of unequal length are refused.
  if (codes.empty() || g_currencyTable.names().size() != codes.size() ||
      g_currencyTable.rates().size() != codes.size()) {
    return false;
  }
  converter_ = std::make_unique<PairConverter>();
  const std::vector<std::u16string>& items = converter_->Items();
  for (const int position : StartPositions(items)) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (position < 0 || static_cast<std::size_t>(position) >= items.size()) continue;
    const auto row = g_currencyTable.FindCode(CurrencyItemCode(items[static_cast<std::size_t>(position)]));
    // Two lists on one currency give one answer.
    if (row && std::find(userRows_.begin(), userRows_.end(), *row) == userRows_.end()) userRows_.push_back(*row);
  }
  listDate_ = ReadFileHeader();
  listIsoDate_ = IsoDate(listDate_);
  for (const ListEntry& entry : ParseListEntries(ReadListText())) {
    // emplace keeps the first date of a code listed twice. A code without a date of its own gets
    // no entry, and Convert then uses the list's date.
    if (!entry.asOf.empty()) olderDates_.emplace(entry.code, IsoDate(entry.asOf));
  }
  return true;
}

bool ListRates::Refresh() {
  // Two absent times compare equal, so a list without a stored time is not read again for each
  // answer.
  if (loaded_ && converter_ != nullptr && StoredListTime() == loadedTime_) return true;
  return Load();
}

std::optional<std::size_t> ListRates::RowOf(std::u16string_view code) const {
  if (converter_ == nullptr) return std::nullopt;
  if (const auto exact = g_currencyTable.FindCode(code)) return exact;
  const auto& codes = g_currencyTable.codes();
  // Only ASCII letters are folded: "usd" finds "USD".
  for (std::size_t row = 0; row < codes.size(); ++row) {
    if (SameCode(codes[row], code)) return row;
  }
  return std::nullopt;
}

// at() throws for a row outside the table.
const std::u16string& ListRates::CodeOf(std::size_t row) const { return g_currencyTable.codes().at(row); }

std::optional<ListRates::Answer> ListRates::Convert(std::u16string_view amountText, std::size_t from,
                                                    const std::vector<std::size_t>& to) {
  if (converter_ == nullptr) return std::nullopt;
  Answer answer;
  for (const std::size_t row : to) {
    const std::optional<PairConversion> converted = converter_->Convert(amountText, from, row);
    // One currency that fails voids the whole answer, including the results already gathered.
    if (!converted) return std::nullopt;
    answer.amount = converted->amount;
    // A rate's day is the older of the two currencies' days.
    std::string date = listIsoDate_;
    for (const std::size_t end : {from, row}) {
      const auto older = olderDates_.find(CodeOf(end));
      // Zero-padded dates sort as text in calendar order: "2026-07-03" is less than "2026-07-06",
      // so the third is given.
      if (older != olderDates_.end() && older->second < date) date = older->second;
    }
    answer.results.push_back({CodeOf(row), converted->value, date});
  }
  return answer;
}

}  // namespace ui
