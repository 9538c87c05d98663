// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/HistorySnapshots.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <utility>

#include "feed/FeedError.h"
#include "platform/files/DevicePath.h"
#include "platform/files/FileAccess.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/ProgramLocation.h"
#include "platform/text/CodePage.h"
#include "update/FeedReaders.h"
#include "update/HistoryFile.h"
#include "update/KeptFileRead.h"

namespace {

// Picks one day a week out of the reference history and pairs each with a currency API file kept
// under that day's name. WeeklyDays sets the days that the fetching, the reading and the sweeping
// work from, so the three agree on which files count. FetchWeeklySnapshots calls `fetch` only for
// days that ReadKeptSnapshot does not give, and hands the raw texts back in `fetched`, since
// nothing here writes them. WithKeptSnapshots reads kept files alone, and RemoveOtherSnapshots
// deletes those that no longer match a weekly day.
constexpr std::u16string_view kDayPlace = u"YYYY.M.D";
// Kept files older than this before the newest weekly day are not looked for.
constexpr int kDaysSwept = 183;

std::chrono::sys_days ToDays(const feed::CalendarDate& date) {
  return std::chrono::year_month_day{std::chrono::year{date.year},
                                     std::chrono::month{static_cast<unsigned>(date.month)},
                                     std::chrono::day{static_cast<unsigned>(date.day)}};
}

feed::CalendarDate FromDays(std::chrono::sys_days days) {
  const std::chrono::year_month_day date{days};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

// Subtracts on a plain day count, so months and years roll over: 7 days before 2026-03-03 is
// 2026-02-24.
feed::CalendarDate DaysBefore(const feed::CalendarDate& date, int count) {
  return FromDays(ToDays(date) - std::chrono::days{count});
}

// The day in `bytes`, dated `day`; none when the reader refuses it or the
// file is of another day than `day` and those tried before it (standard
// error is told why when `sayWhy`, for a kept file): a file under a week's
// name may hold any day.
std::optional<feed::DollarDay> ReadSnapshotBytes(const std::string& bytes, const feed::CalendarDate& day,
                                                 const std::string& what, bool sayWhy) {
  return ReadTellingWhy(what, sayWhy, [&] {
    feed::DollarDay read = ReadCurrencyApiFile(bytes, what);
    if (read.date > day || read.date < DaysBefore(day, kSnapshotTries - 1)) {
      throw feed::FeedError(what + ": the rates of " + feed::DateInWords(read.date) + ", not of " +
                            feed::DateInWords(day) + " or of the two days before it");
    }
    read.date = day;
    return read;
  });
}

// The program's folder, which the system is asked for each time: asked once
// for a batch of files.
std::string ProgramFolder() { return platform::FolderOf(platform::ProgramFilePath()); }

// The device path of the file kept in `folder` for the weekly day `day`:
// "history-usd-YYYY-MM-DD.json".
std::u16string SnapshotFileIn(const std::string& folder, const feed::CalendarDate& day) {
  char name[48];
  std::snprintf(name, sizeof name, "/history-usd-%04d-%02d-%02d.json", day.year, day.month, day.day);
  // A written file of the program's folder, as history.xml: the user's data folder.
  return platform::ToDevicePath(folder + name);
}

// Where the file of a weekly day is kept: its device path, and the file
// that reading it opens.
struct SnapshotPlace {
  std::u16string devicePath;
  std::string readPath;
};

// The places of the files of `days`, in their order.
std::vector<SnapshotPlace> SnapshotPlaces(const std::vector<feed::CalendarDate>& days) {
  const std::string folder = ProgramFolder();
  std::vector<SnapshotPlace> places;
  places.reserve(days.size());
  for (const feed::CalendarDate& day : days) {
    std::u16string devicePath = SnapshotFileIn(folder, day);
    std::string readPath = platform::ReadPathOf(platform::ToNativePath(devicePath));
    places.push_back({std::move(devicePath), std::move(readPath)});
  }
  return places;
}

// The kept weekly days last read, each with the stamp of its file then: a
// file whose stamp is unchanged is not read and parsed again. Only the days of
// the last history asked stay (KeepOnly).
class KeptSnapshots {
 public:
  std::optional<feed::DollarDay> Read(const feed::CalendarDate& day, const SnapshotPlace& place) {
    const std::optional<platform::FileStamp> stamp = platform::StampOf(place.readPath);
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = read_.find(place.readPath);
    if (stamp && found != read_.end() && found->second.stamp == *stamp) return found->second.day;
    // Stamped before the read: a file replaced meanwhile stamps differently
    // next time and is read again.
    std::optional<feed::DollarDay> read;
    if (const std::optional<std::string> bytes = ReadKeptBytes(place.devicePath)) {
      read = ReadSnapshotBytes(*bytes, day, KeptFilePath(place.devicePath), true);
    }
    if (read && stamp) {
      read_.insert_or_assign(place.readPath, Entry{*stamp, *read});
    } else {
      read_.erase(place.readPath);
    }
    return read;
  }

  void KeepOnly(const std::vector<SnapshotPlace>& places) {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(read_, [&](const auto& entry) {
      return std::none_of(places.begin(), places.end(),
                          [&](const SnapshotPlace& place) { return place.readPath == entry.first; });
    });
  }

 private:
  struct Entry {
    platform::FileStamp stamp;
    feed::DollarDay day;
  };
  std::mutex mutex_;
  std::map<std::string, Entry> read_;
};

KeptSnapshots& Kept() {
  static KeptSnapshots kept;
  return kept;
}

// The kept days of `days`, none for a day without a usable kept file; the
// kept days of other days are forgotten.
std::vector<std::optional<feed::DollarDay>> ReadKeptSnapshots(const std::vector<feed::CalendarDate>& days) {
  const std::vector<SnapshotPlace> places = SnapshotPlaces(days);
  Kept().KeepOnly(places);
  std::vector<std::optional<feed::DollarDay>> kept(days.size());
  for (std::size_t i = 0; i < days.size(); ++i) kept[i] = Kept().Read(days[i], places[i]);
  return kept;
}

}  // namespace

std::vector<feed::CalendarDate> WeeklyDays(const feed::RateHistory& history) {
  std::vector<feed::CalendarDate> days;
  if (history.days.empty()) return days;
  const feed::CalendarDate oldest = history.days.front().date;
  // Relies on `history.days` running oldest first. Steps from the newest day, so the oldest is met
  // only when whole weeks lie between: 1 to 20 September gives 20, 13 and 6. A day need not have
  // rates of its own in the history.
  for (feed::CalendarDate day = history.days.back().date; day >= oldest; day = DaysBefore(day, 7)) {
    days.push_back(day);
  }
  std::reverse(days.begin(), days.end());
  return days;
}

std::optional<std::u16string> SnapshotUrl(std::u16string_view urlTemplate, const feed::CalendarDate& day) {
  const auto place = urlTemplate.find(kDayPlace);
  if (place == std::u16string_view::npos) return std::nullopt;
  char text[32];
  // No leading zeros here, unlike the name of the kept file, which pads month and day to two
  // digits.
  std::snprintf(text, sizeof text, "%d.%d.%d", day.year, day.month, day.day);
  std::u16string url(urlTemplate);
  url.replace(place, kDayPlace.size(), platform::Widen(text));
  return url;
}

std::u16string SnapshotFilePath(const feed::CalendarDate& day) { return SnapshotFileIn(ProgramFolder(), day); }

std::vector<feed::DollarDay> FetchWeeklySnapshots(const feed::RateHistory& reference, std::u16string_view urlTemplate,
                                                  const SnapshotFetch& fetch, std::vector<FetchedSnapshot>& fetched) {
  const std::vector<feed::CalendarDate> days = WeeklyDays(reference);
  // A past day's file does not change: a kept one is not asked for again.
  std::vector<std::optional<feed::DollarDay>> found = ReadKeptSnapshots(days);
  std::vector<std::optional<std::string>> came(days.size());
  for (int tried = 0; tried < kSnapshotTries; ++tried) {
    std::vector<std::size_t> missing;
    std::vector<RateSource> addresses;
    for (std::size_t i = 0; i < days.size(); ++i) {
      if (found[i]) continue;
      const std::optional<std::u16string> url = SnapshotUrl(urlTemplate, DaysBefore(days[i], tried));
      if (!url) continue;
      missing.push_back(i);
      addresses.push_back(ReadRateSource(u"reference", *url));
    }
    if (addresses.empty()) break;
    std::vector<std::string> bodies = fetch(addresses);
    for (std::size_t k = 0; k < missing.size() && k < bodies.size(); ++k) {
      const std::size_t i = missing[k];
      found[i] = ReadSnapshotBytes(bodies[k], days[i], "the download", false);
      if (found[i]) came[i] = std::move(bodies[k]);
    }
  }
  std::vector<feed::DollarDay> weekly;
  for (std::size_t i = 0; i < days.size(); ++i) {
    if (came[i]) fetched.push_back({days[i], std::move(*came[i])});
    if (found[i]) weekly.push_back(std::move(*found[i]));
  }
  return weekly;
}

RateHistories WithKeptSnapshots(feed::RateHistory reference) {
  RateHistories histories{std::move(reference), {}};
  for (std::optional<feed::DollarDay>& kept : ReadKeptSnapshots(WeeklyDays(histories.reference))) {
    if (kept) histories.weekly.push_back(std::move(*kept));
  }
  return histories;
}

void RemoveOtherSnapshots(const feed::RateHistory& reference) {
  const std::vector<feed::CalendarDate> keep = WeeklyDays(reference);
  if (keep.empty()) return;
  const std::string folder = ProgramFolder();
  for (int before = 0; before < kDaysSwept; ++before) {
    const feed::CalendarDate day = DaysBefore(keep.back(), before);
    if (std::find(keep.begin(), keep.end(), day) != keep.end()) continue;
    try {
      platform::RemoveFile(SnapshotFileIn(folder, day));
    } catch (const platform::CFileException&) {
      // Mostly no such file: nothing to remove.
    }
  }
}
