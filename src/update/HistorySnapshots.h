// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "feed/CurrencyApiRates.h"
#include "feed/RateDate.h"
#include "feed/RateHistory.h"
#include "update/RateSource.h"

// The currency API's past days beside the reference history: they give the
// currencies that the reference source lacks one point a week over the same
// 90 days.

// The reference history and, oldest first, the currency API's day that
// stands for each of its weekly days, dated with that weekly day.
struct RateHistories {
  feed::RateHistory reference;
  std::vector<feed::DollarDay> weekly;
};

// The weekly days of a history: its newest day and every seventh day before
// it, down to its oldest; oldest first. None for an empty history.
std::vector<feed::CalendarDate> WeeklyDays(const feed::RateHistory& history);

// How many days are tried for a weekly day: the day itself, then each day
// before it, when the source has no file for it.
inline constexpr int kSnapshotTries = 3;

// The address of the day's file: `urlTemplate` with "YYYY.M.D" replaced by
// the day, as in "2026.9.29". None when the template has no such place.
std::optional<std::u16string> SnapshotUrl(std::u16string_view urlTemplate, const feed::CalendarDate& day);

// Where the file that stands for the weekly day `day` is kept, as a device
// path: "history-usd-YYYY-MM-DD.json" beside "history.xml". The name is made
// from the day asked for, never from what came.
std::u16string SnapshotFilePath(const feed::CalendarDate& day);

// A file that came for a weekly day, to be kept: its bytes (FetchedBody).
struct FetchedSnapshot {
  feed::CalendarDate day;
  std::string bytes;
};

// Brings the bodies of the addresses, all at once, in their order; an empty
// one for an address that gave none.
using SnapshotFetch = std::function<std::vector<std::string>(const std::vector<RateSource>&)>;

// The currency API's day for each weekly day of `reference`: the kept one,
// else the first of its tries that `fetch` brings from `urlTemplate` and the
// reader takes (a refused file counts as none); a weekly day without either
// is left out. The days missing are asked for together, one try of each at a
// time. A file, kept or fetched, is taken only when its own date is the weekly
// day or one of the days tried before it. What came is added to `fetched`,
// oldest day first.
std::vector<feed::DollarDay> FetchWeeklySnapshots(const feed::RateHistory& reference, std::u16string_view urlTemplate,
                                                  const SnapshotFetch& fetch, std::vector<FetchedSnapshot>& fetched);

// The kept days for the weekly days of `reference`, without asking anyone.
// Each kept file is parsed once and its day kept beside it while its file
// stays the same (platform::FileStamp); the kept days of other weeks go.
RateHistories WithKeptSnapshots(feed::RateHistory reference);

// Removes the kept files of the half year up to the newest weekly day that
// stand for no weekly day of `reference`: they fell out of its 90 days.
void RemoveOtherSnapshots(const feed::RateHistory& reference);
