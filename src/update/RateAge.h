// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "update/LastUpdateLine.h"

// How old the rates are: what the last-update line says of it and when the
// automatic update fetches a newer list. A date is a list's or a record's
// text as the list gives it ("6 July 2026"); one that does not read as a date,
// or is after tomorrow (feed::ParseListDate), has no age.

// Rates older than this many days are old enough to say so.
inline constexpr int kStaleAfterDays = 7;
// The automatic update fetches once the list is older than this.
inline constexpr int kRefreshAfterDays = 1;

// Days from the date to `today`; nothing when the text is no date.
std::optional<int> RateAgeInDays(std::u16string_view date, std::chrono::sys_days today);

struct AgedLastUpdate {
  std::u16string text;
  bool stale = false;  // the rates are old: shown as a warning
};

// LastUpdateLine, and after it ", 172 days ago" (in the user's language)
// once the oldest rates shown (the list's, or a shown currency's own older
// day) are more than kStaleAfterDays old.
AgedLastUpdate LastUpdateLineWithAge(std::u16string_view listDate, const std::vector<ShownCurrency>& shown,
                                     std::chrono::sys_days today, const DateShower& shownDate = {});

// Whether the automatic update is to fetch: the list is more than
// kRefreshAfterDays old, or dated after tomorrow. Any other list whose date
// tells no age (a list host's own words) is left alone.
bool ListWantsRefresh(std::u16string_view date, std::chrono::sys_days today);
