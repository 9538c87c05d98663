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

// The kept weekly days last read, each with the stamp of its file then: a
// file whose stamp is unchanged is not read and parsed again. Only the days of
// the last history asked stay (KeepOnly).
class KeptSnapshots {
 public:
  std::optional<feed::DollarDay> Read(const feed::CalendarDate& day) {
    const std::u16string path = SnapshotFilePath(day);
    const std::string native = platform::ReadPathOf(platform::ToNativePath(path));
    const std::optional<platform::FileStamp> stamp = platform::StampOf(native);
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = read_.find(native);
    if (stamp && found != read_.end() && found->second.stamp == *stamp) return found->second.day;
    // Stamped before the read: a file replaced meanwhile stamps differently
    // next time and is read again.
    std::optional<feed::DollarDay> read;
    if (const std::optional<std::string> bytes = ReadKeptBytes(path)) {
      read = ReadSnapshotBytes(*bytes, day, KeptFilePath(path), true);
    }
    if (read && stamp) {
      read_.insert_or_assign(native, Entry{*stamp, *read});
    } else {
      read_.erase(native);
    }
    return read;
  }

  void KeepOnly(const std::vector<feed::CalendarDate>& days) {
    std::vector<std::string> wanted;
    for (const feed::CalendarDate& day : days) {
      wanted.push_back(platform::ReadPathOf(platform::ToNativePath(SnapshotFilePath(day))));
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(read_, [&](const auto& entry) {
      return std::find(wanted.begin(), wanted.end(), entry.first) == wanted.end();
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

std::optional<feed::DollarDay> ReadKeptSnapshot(const feed::CalendarDate& day) { return Kept().Read(day); }

}  // namespace

std::vector<feed::CalendarDate> WeeklyDays(const feed::RateHistory& history) {
  std::vector<feed::CalendarDate> days;
  if (history.days.empty()) return days;
  const feed::CalendarDate oldest = history.days.front().date;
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
  std::snprintf(text, sizeof text, "%d.%d.%d", day.year, day.month, day.day);
  std::u16string url(urlTemplate);
  url.replace(place, kDayPlace.size(), platform::Widen(text));
  return url;
}

std::u16string SnapshotFilePath(const feed::CalendarDate& day) {
  char name[48];
  std::snprintf(name, sizeof name, "/history-usd-%04d-%02d-%02d.json", day.year, day.month, day.day);
  // A written file of the program's folder, as history.xml: the user's data folder.
  return platform::ToDevicePath(platform::FolderOf(platform::ProgramFilePath()) + name);
}

std::vector<feed::DollarDay> FetchWeeklySnapshots(const feed::RateHistory& reference, std::u16string_view urlTemplate,
                                                  const SnapshotFetch& fetch, std::vector<FetchedSnapshot>& fetched) {
  const std::vector<feed::CalendarDate> days = WeeklyDays(reference);
  Kept().KeepOnly(days);
  // A past day's file does not change: a kept one is not asked for again.
  std::vector<std::optional<feed::DollarDay>> found(days.size());
  std::vector<std::optional<std::string>> came(days.size());
  for (std::size_t i = 0; i < days.size(); ++i) found[i] = ReadKeptSnapshot(days[i]);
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
  const std::vector<feed::CalendarDate> days = WeeklyDays(histories.reference);
  Kept().KeepOnly(days);
  for (const feed::CalendarDate& day : days) {
    if (auto kept = ReadKeptSnapshot(day)) histories.weekly.push_back(std::move(*kept));
  }
  return histories;
}

void RemoveOtherSnapshots(const feed::RateHistory& reference) {
  const std::vector<feed::CalendarDate> keep = WeeklyDays(reference);
  if (keep.empty()) return;
  for (int before = 0; before < kDaysSwept; ++before) {
    const feed::CalendarDate day = DaysBefore(keep.back(), before);
    if (std::find(keep.begin(), keep.end(), day) != keep.end()) continue;
    try {
      platform::RemoveFile(SnapshotFilePath(day));
    } catch (const platform::CFileException&) {
      // Mostly no such file: nothing to remove.
    }
  }
}
