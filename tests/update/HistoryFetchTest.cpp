// SPDX-License-Identifier: GPL-3.0-or-later
// The "History" command's rates: the kept file while it is fresh, else a
// download over TLS from a server on 127.0.0.1 with the steps and messages
// of "Update", else the kept file however old; and beside it the currency
// API's day for each of its weeks, from the same server, kept and reused.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "feed/RateHistory.h"
#include "platform/text/CodePage.h"
#include "support/FileOpens.h"
#include "support/ParamName.h"
#include "support/TempDataHome.h"
#include "tools/RateFileText.h"
#include "update/HistoryFetch.h"
#include "update/StoreFailureCases.h"
#include "update/TlsUpdateTest.h"

namespace update_testing {
namespace {

using testing_support::ScriptedReply;
using Clock = std::chrono::system_clock;

std::string ServedHistory() { return testing_support::ReadFixture("feed/history-90d.xml"); }

// A history of one day, told apart from the served one by its date.
std::string KeptHistoryText() {
  return feed_testing::DailyRateFile("2026-07-06", {{"USD", "1.1415"}, {"JPY", "164.32"}, {"GBP", "0.8552"}});
}

feed::CalendarDate Newest(const RateHistories& history) { return history.reference.days.back().date; }

void SetWritten(const std::string& path, Clock::time_point when) {
  const auto since = when.time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
  const timespec time{seconds.count(), static_cast<long>((since - seconds) / std::chrono::nanoseconds(1))};
  const timespec times[2] = {time, time};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << errno;
}

class HistoryFetchTest : public TlsUpdateTest {
 protected:
  HistoryFetchTest() {
    StartWith(PreviousList());
    ServeOverTls(authority_.Issue(kLoopbackNames), ScriptedReply::Ok(ServedHistory()));
  }

  // The kept file, written `age` before now.
  void Keep(const std::string& text, Clock::duration age) { SetWritten(home_.Write("history.xml", text), now_ - age); }
  std::string Kept() const { return home_.Read("history.xml"); }
  std::optional<RateHistories> Obtain() { return ObtainHistory(Updater(), now_); }

  testing_support::TempDataHome home_;
  const Clock::time_point now_ = Clock::now();
};

enum class Kept { None, Fresh, Stale, FromTheFuture, Damaged };
enum class Connection { Up, Offline, Declined };
enum class Shown { Download, KeptFile, Nothing };

// A day without a dollar rate: the feed's reader refuses it.
std::string RefusedHistory() { return feed_testing::DailyRateFile("2026-12-18", {{"JPY", "162.03"}}); }

struct CacheRow {
  const char* name;
  Kept kept;
  Connection connection;
  Shown shown;
  std::vector<UiEvent> events;
  bool asked;  // the source was asked
  std::string (*served)() = ServedHistory;
};

class HistoryCache : public HistoryFetchTest, public ::testing::WithParamInterface<CacheRow> {};

TEST_P(HistoryCache, showsTheFreshestHistoryItCanGet) {
  const CacheRow& row = GetParam();
  const std::string damaged = "<gesmes:Envelope><Cube><Cube time=\"2026-12-";
  switch (row.kept) {
    case Kept::None: break;
    case Kept::Fresh: Keep(KeptHistoryText(), std::chrono::hours(23)); break;
    case Kept::Stale: Keep(KeptHistoryText(), std::chrono::hours(25)); break;
    case Kept::FromTheFuture: Keep(KeptHistoryText(), -std::chrono::hours(48)); break;
    case Kept::Damaged: Keep(damaged, std::chrono::hours(1)); break;
  }
  const std::string before = row.kept == Kept::None ? "" : Kept();
  switch (row.connection) {
    case Connection::Up: ConnectionIsUp(); break;
    case Connection::Offline: manager_.QueueProbe({E_FAIL, {}}, true); break;
    case Connection::Declined:
      manager_.QueueProbe({S_OK, {doubles::Status(CONNMGR_STATUS_WAITINGCONNECTION)}});
      dialog_.Answer(IDNO);
      break;
  }
  tls_->Http().SetDefaultReply(ScriptedReply::Ok(row.served()));

  const std::optional<RateHistories> history = Obtain();

  std::vector<UiEvent> expected = row.events;
  for (UiEvent& event : expected) {
    if (!event.detail.empty()) event.detail = g_appGlobals.historyUrl + u": " + event.detail;
  }
  EXPECT_EQ(dialog_.Events(), expected);
  EXPECT_EQ(tls_->Http().Requests().size(), row.asked ? 1u : 0u);
  switch (row.shown) {
    case Shown::Download:
      ASSERT_TRUE(history);
      EXPECT_EQ(Newest(*history), (feed::CalendarDate{2026, 12, 18}));
      EXPECT_EQ(Kept(), ServedHistory());
      break;
    case Shown::KeptFile:
      ASSERT_TRUE(history);
      EXPECT_EQ(Newest(*history), (feed::CalendarDate{2026, 7, 6}));
      EXPECT_EQ(Kept(), before);
      break;
    case Shown::Nothing:
      EXPECT_FALSE(history);
      if (row.kept != Kept::None) {
        EXPECT_EQ(Kept(), before);
      }
      break;
  }
}

const std::vector<UiEvent> kDownloaded = {kBeginWait, kEndWait};
// The failure of a history that the reader refuses; its detail follows the
// history's address.
const UiEvent kHistoryRefused = [] {
  UiEvent failure = kDownloadFailed;
  failure.detail = u"no rate history that can be read";
  return failure;
}();
constexpr auto kUp = Connection::Up;
constexpr auto kOffline = Connection::Offline;

INSTANTIATE_TEST_SUITE_P(
    Table, HistoryCache,
    ::testing::Values(
        CacheRow{"noneKeptDownloads", Kept::None, kUp, Shown::Download, kDownloaded, true},
        CacheRow{"aFreshFileIsShownWithoutAsking", Kept::Fresh, kUp, Shown::KeptFile, {}, false},
        CacheRow{"aFreshFileIsShownOffline", Kept::Fresh, kOffline, Shown::KeptFile, {}, false},
        CacheRow{"aStaleFileIsReplaced", Kept::Stale, kUp, Shown::Download, kDownloaded, true},
        CacheRow{"aFileFromTheFutureIsStale", Kept::FromTheFuture, kUp, Shown::Download, kDownloaded, true},
        CacheRow{"aDamagedFileIsReplaced", Kept::Damaged, kUp, Shown::Download, kDownloaded, true},
        CacheRow{"offlineAStaleFileIsShown", Kept::Stale, kOffline, Shown::KeptFile, {kConnectFailed}, false},
        CacheRow{"offlineWithoutAFileNothingIs", Kept::None, kOffline, Shown::Nothing, {kConnectFailed}, false},
        CacheRow{"offlineADamagedFileIsNotShown", Kept::Damaged, kOffline, Shown::Nothing, {kConnectFailed}, false},
        CacheRow{"aRefusedDownloadFailsAndTheStaleFileIsShown",
                 Kept::Stale,
                 kUp,
                 Shown::KeptFile,
                 {kBeginWait, kHistoryRefused, kEndWait},
                 true,
                 RefusedHistory},
        CacheRow{"declinedConsentIsAFailedConnection",
                 Kept::None,
                 Connection::Declined,
                 Shown::Nothing,
                 {kConsent, kConnectFailed},
                 false}),
    testing_support::ParamName());

TEST_F(HistoryFetchTest, comesFromTheReferenceSourceWhateverUpdateIsSetTo) {
  ConnectionIsUp();
  g_appGlobals.updateHost = u"list.example.org";

  ASSERT_TRUE(Obtain());

  const auto requests = tls_->Http().Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].target, "/stats/eurofxref-hist-90d.xml");
  EXPECT_EQ(requests[0].Header("User-Agent"), "Tarvelo/0.7.4");
  EXPECT_EQ(manager_.CallsOf(doubles::CallKind::MapUrl).front().url, g_appGlobals.historyUrl);
  // The currency list is not touched.
  EXPECT_EQ(StoredList(), PreviousList());
}

// Every way a file fails to be stored: said as "Update" says it, with the
// reason, and the history that came is shown all the same.
class HistoryStoreFailures : public HistoryFetchTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(HistoryStoreFailures, sayWhyAndStillShowTheHistory) {
  const StoreCase& row = GetParam();
  ConnectionIsUp();
  files_ = row.files;
  Keep(KeptHistoryText(), std::chrono::hours(30));

  testing::internal::CaptureStderr();
  const std::optional<RateHistories> history = Obtain();
  const std::string told = testing::internal::GetCapturedStderr();

  const UiEvent failure = FailureTold(kStoreFailed, told, "the update could not be stored: ");
  EXPECT_EQ(dialog_.Events(), (std::vector<UiEvent>{kBeginWait, failure, kEndWait}));
  // Where the history lies: the user's data folder.
  EXPECT_TRUE(failure.detail.starts_with(platform::Widen(home_.File("history.xml") + ": "))) << told;
  EXPECT_NE(failure.detail.find(platform::Widen(row.reason)), std::u16string::npos) << told;
  ASSERT_TRUE(history);
  EXPECT_EQ(Newest(*history), (feed::CalendarDate{2026, 12, 18}));
  EXPECT_EQ(Kept(), KeptHistoryText());
}

// The history's folder is the user's data folder, made when missing: the
// rows whose file operations fail are the ones that apply.
std::vector<StoreCase> HistoryStoreCases() {
  std::vector<StoreCase> rows;
  for (const StoreCase& row : kStoreCases) {
    if (!row.missingFolder) rows.push_back(row);
  }
  return rows;
}
INSTANTIATE_TEST_SUITE_P(Table, HistoryStoreFailures, ::testing::ValuesIn(HistoryStoreCases()),
                         testing_support::ParamName());

TEST_F(HistoryFetchTest, aKeptFileChangedInPlaceIsReadAnew) {
  // Opened twice on one file, then on a file of the same size and time
  // whose rates are of another day: that day is shown, not the last one.
  const auto written = std::chrono::hours(1);
  Keep(KeptHistoryText(), written);
  ASSERT_TRUE(Obtain());
  const std::optional<RateHistories> again = Obtain();
  ASSERT_TRUE(again);
  EXPECT_EQ(Newest(*again), (feed::CalendarDate{2026, 7, 6}));
  const std::string changed =
      feed_testing::DailyRateFile("2026-07-07", {{"USD", "1.1415"}, {"JPY", "164.32"}, {"GBP", "0.8552"}});
  ASSERT_EQ(changed.size(), KeptHistoryText().size());
  Keep(changed, written);
  const std::optional<RateHistories> history = Obtain();
  ASSERT_TRUE(history);
  EXPECT_EQ(Newest(*history), (feed::CalendarDate{2026, 7, 7}));
  EXPECT_TRUE(dialog_.Events().empty());
}

// The weeks of the served history (18 December back to 25 September), each
// with what the server has: the day's file, or only that of a day before it,
// or none of the three days tried.
struct Week {
  feed::CalendarDate day;
  int missingDays;  // 0: the day's own file; 3: none
};
const std::vector<Week> kWeeks = {{{2026, 9, 25}, 0},  {{2026, 10, 2}, 0},  {{2026, 10, 9}, 0}, {{2026, 10, 16}, 1},
                                  {{2026, 10, 23}, 0}, {{2026, 10, 30}, 2}, {{2026, 11, 6}, 0}, {{2026, 11, 13}, 0},
                                  {{2026, 11, 20}, 3}, {{2026, 11, 27}, 0}, {{2026, 12, 4}, 0}, {{2026, 12, 11}, 0},
                                  {{2026, 12, 18}, 0}};

feed::CalendarDate DayBefore(const feed::CalendarDate& day) {
  using namespace std::chrono;
  const year_month_day before{sys_days{year_month_day{year{day.year}, month{static_cast<unsigned>(day.month)},
                                                      std::chrono::day{static_cast<unsigned>(day.day)}}} -
                              days{1}};
  return {static_cast<int>(before.year()), static_cast<int>(static_cast<unsigned>(before.month())),
          static_cast<int>(static_cast<unsigned>(before.day()))};
}

std::string Dotted(const feed::CalendarDate& day) {
  return std::to_string(day.year) + "." + std::to_string(day.month) + "." + std::to_string(day.day);
}

std::string Dashed(const feed::CalendarDate& day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
  return text;
}

// A day of the currency API dated `date`, whose CFA franc rate is `xaf`.
std::string DollarDayFile(const std::string& date, int xaf) {
  return "{\"date\":\"" + date + "\",\"usd\":{\"aed\":3.6725,\"xaf\":" + std::to_string(xaf) + ",\"btc\":0.0000101}}";
}

// The file the server has for a week: of the day it was found for, with a
// CFA franc rate that tells the weeks apart.
std::string Snapshot(std::size_t week) {
  feed::CalendarDate day = kWeeks[week].day;
  for (int missing = 0; missing < kWeeks[week].missingDays; ++missing) day = DayBefore(day);
  return DollarDayFile(Dashed(day), 560 + static_cast<int>(week));
}

class WeeklySnapshotTest : public HistoryFetchTest {
 protected:
  WeeklySnapshotTest() {
    g_appGlobals.currencyApiHistoryUrl =
        platform::Widen("https://" + tls_->Authority() + "/npm/currency-api@YYYY.M.D/usd.min.json");
    ConnectionIsUp();
    // Each day's file, or the 404 page the source's server gives for a
    // missing day; the weeks are asked for at once.
    tls_->Http().SetReplyFor("/stats/eurofxref-hist-90d.xml", ScriptedReply::Ok(ServedHistory()));
    for (std::size_t week = 0; week < kWeeks.size(); ++week) {
      feed::CalendarDate day = kWeeks[week].day;
      for (int missing = 0; missing < std::min(kWeeks[week].missingDays, 3); ++missing) {
        ScriptedReply notFound = ScriptedReply::Ok("Couldn't find the requested file.");
        notFound.status = 404;
        tls_->Http().SetReplyFor(Target(day), notFound);
        day = DayBefore(day);
      }
      if (kWeeks[week].missingDays < 3) tls_->Http().SetReplyFor(Target(day), ScriptedReply::Ok(Snapshot(week)));
    }
  }

  static std::string Target(const feed::CalendarDate& day) {
    return "/npm/currency-api@" + Dotted(day) + "/usd.min.json";
  }

  // The targets the weeks ask for, the history first.
  static std::vector<std::string> AskedTargets() {
    std::vector<std::string> targets = {"/stats/eurofxref-hist-90d.xml"};
    for (const Week& week : kWeeks) {
      feed::CalendarDate day = week.day;
      for (int tried = 0; tried <= std::min(week.missingDays, 2); ++tried) {
        targets.push_back(Target(day));
        day = DayBefore(day);
      }
    }
    return targets;
  }

  // The weeks drawn: every one with a file, dated with its own day.
  static void ExpectWeeks(const RateHistories& history) {
    std::vector<std::pair<feed::CalendarDate, double>> got;
    for (const feed::DollarDay& day : history.weekly) {
      for (const feed::DollarRate& rate : day.rates) {
        if (rate.code == "XAF") got.emplace_back(day.date, rate.perDollar);
      }
    }
    std::vector<std::pair<feed::CalendarDate, double>> expected;
    for (std::size_t week = 0; week < kWeeks.size(); ++week) {
      if (kWeeks[week].missingDays < 3) expected.emplace_back(kWeeks[week].day, 560.0 + static_cast<double>(week));
    }
    EXPECT_EQ(got, expected);
  }

  std::vector<std::string> Targets() {
    std::vector<std::string> targets;
    for (const auto& request : tls_->Http().Requests()) targets.push_back(request.target);
    return targets;
  }
};

TEST_F(WeeklySnapshotTest, eachWeekTakesTheNewestOfThreeDaysAndKeepsItBesideTheHistory) {
  const std::optional<RateHistories> history = Obtain();

  ASSERT_TRUE(history);
  EXPECT_EQ(dialog_.Events(), kDownloaded);
  std::vector<std::string> targets = Targets();
  std::vector<std::string> asked = AskedTargets();
  ASSERT_FALSE(targets.empty());
  EXPECT_EQ(targets.front(), asked.front());
  std::sort(targets.begin(), targets.end());
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(targets, asked);
  ExpectWeeks(*history);
  // Kept under the week's day, whichever day's file stands for it.
  EXPECT_EQ(home_.Read("history-usd-2026-10-16.json"), Snapshot(3));
  EXPECT_EQ(home_.Read("history-usd-2026-10-30.json"), Snapshot(5));
  EXPECT_FALSE(std::filesystem::exists(home_.File("history-usd-2026-11-20.json")));
}

// After a download, the kept files of the half year before its newest day
// that stand for none of its weeks go; the weeks' own files and older ones stay.
TEST_F(WeeklySnapshotTest, aDownloadRemovesTheKeptDaysThatFellOutOfItsWeeks) {
  const std::string oldDays[] = {"history-usd-2026-12-17.json", "history-usd-2026-08-14.json",
                                 "history-usd-2026-06-19.json"};
  for (const std::string& name : oldDays) home_.Write(name, DollarDayFile("2026-08-14", 555));
  home_.Write("history-usd-2026-06-17.json", DollarDayFile("2026-06-17", 555));

  ASSERT_TRUE(Obtain());

  for (const std::string& name : oldDays) EXPECT_FALSE(std::filesystem::exists(home_.File(name))) << name;
  EXPECT_TRUE(std::filesystem::exists(home_.File("history-usd-2026-06-17.json")));
  EXPECT_EQ(home_.Read("history-usd-2026-10-16.json"), Snapshot(3));
}

TEST_F(WeeklySnapshotTest, keptWeeksAreReusedWithoutARequest) {
  ASSERT_TRUE(Obtain());
  const std::size_t asked = tls_->Http().Requests().size();

  // While the history is fresh nothing is asked.
  const std::optional<RateHistories> fresh = Obtain();
  ASSERT_TRUE(fresh);
  ExpectWeeks(*fresh);
  EXPECT_EQ(tls_->Http().Requests().size(), asked);

  // A stale history is asked for again, its kept weeks are not; offline
  // the kept ones come with the kept history.
  SetWritten(home_.File("history.xml"), now_ - std::chrono::hours(30));
  const std::optional<RateHistories> stale = Obtain();
  ASSERT_TRUE(stale);
  ExpectWeeks(*stale);
  const std::vector<std::string> targets = Targets();
  ASSERT_GT(targets.size(), asked);
  EXPECT_EQ(targets[asked], "/stats/eurofxref-hist-90d.xml");
  // Only the week that had no file is tried again.
  EXPECT_EQ(targets.size(), asked + 1 + 3);

  SetWritten(home_.File("history.xml"), now_ - std::chrono::hours(30));
  manager_.QueueProbe({E_FAIL, {}}, true);
  const std::optional<RateHistories> offline = Obtain();
  ASSERT_TRUE(offline);
  ExpectWeeks(*offline);
}

// A kept week is read and parsed once while its file stays as it was; one
// written since is read again, and only it.
TEST_F(WeeklySnapshotTest, keptWeeksAreParsedOnceWhileTheirFilesStayTheSame) {
  ASSERT_TRUE(Obtain());  // downloads the weeks and keeps them
  ASSERT_TRUE(Obtain());  // reads them from their files
  testing_support::FileOpens opens(home_.Folder());
  const std::optional<RateHistories> again = Obtain();
  ASSERT_TRUE(again);
  ExpectWeeks(*again);
  EXPECT_EQ(opens.Of("history-usd-2026-09-25.json"), 0);
  EXPECT_EQ(opens.Of("history-usd-2026-10-02.json"), 0);

  // Of the same size, with another rate.
  home_.Write("history-usd-2026-09-25.json", DollarDayFile("2026-09-25", 569));
  testing_support::FileOpens reads(home_.Folder());
  const std::optional<RateHistories> changed = Obtain();
  ASSERT_TRUE(changed);
  EXPECT_EQ(reads.Of("history-usd-2026-09-25.json"), 1);
  EXPECT_EQ(reads.Of("history-usd-2026-10-02.json"), 0);
  ASSERT_FALSE(changed->weekly.empty());
  const auto& rates = changed->weekly.front().rates;
  const auto franc =
      std::find_if(rates.begin(), rates.end(), [](const feed::DollarRate& r) { return r.code == "XAF"; });
  ASSERT_NE(franc, rates.end());
  EXPECT_EQ(franc->perDollar, 569.0);
}

// A kept week stands for the week of its name only when it holds the rates
// of that day or of one of the two days before it, as a download would;
// any other is said on standard error, named where it lies, and asked for
// again.
struct KeptWeekCase {
  const char* name;
  std::string kept;  // history-usd-2026-09-25.json
  const char* told;  // after the file's path; empty: the file is used
};

class KeptWeeks : public WeeklySnapshotTest, public ::testing::WithParamInterface<KeptWeekCase> {};

TEST_P(KeptWeeks, standForTheirWeekOnlyWhenOfItsDays) {
  const KeptWeekCase& row = GetParam();
  const std::string kept = home_.Write("history-usd-2026-09-25.json", row.kept);

  testing::internal::CaptureStderr();
  const std::optional<RateHistories> history = Obtain();
  const std::string told = testing::internal::GetCapturedStderr();

  ASSERT_TRUE(history);
  ASSERT_FALSE(history->weekly.empty());
  EXPECT_EQ(history->weekly.front().date, (feed::CalendarDate{2026, 9, 25}));
  const std::vector<std::string> targets = Targets();
  const bool asked =
      std::find(targets.begin(), targets.end(), "/npm/currency-api@2026.9.25/usd.min.json") != targets.end();
  if (*row.told == '\0') {
    EXPECT_EQ(told, "");
    EXPECT_FALSE(asked);
    const std::vector<feed::DollarRate>& rates = history->weekly.front().rates;
    EXPECT_TRUE(std::any_of(rates.begin(), rates.end(),
                            [](const feed::DollarRate& rate) { return rate.code == "XAF" && rate.perDollar == 999; }));
    EXPECT_EQ(home_.Read("history-usd-2026-09-25.json"), row.kept);
  } else {
    EXPECT_NE(told.find("tarvelo: " + kept + ": " + row.told), std::string::npos) << told;
    EXPECT_TRUE(asked);
    ExpectWeeks(*history);
    EXPECT_EQ(home_.Read("history-usd-2026-09-25.json"), Snapshot(0));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeptWeeks,
    ::testing::Values(
        KeptWeekCase{"theWeeksOwnDay", DollarDayFile("2026-09-25", 999), ""},
        KeptWeekCase{"twoDaysBefore", DollarDayFile("2026-09-23", 999), ""},
        KeptWeekCase{"damaged", "{\"date\":\"2026-09-25\",\"usd\":{\"xaf\":", "cannot be read as JSON"},
        KeptWeekCase{"threeDaysBefore", DollarDayFile("2026-09-22", 999),
                     "the rates of 22 September 2026, not of 25 September 2026 or of the two days before it"},
        KeptWeekCase{"theDayAfter", DollarDayFile("2026-09-26", 999), "the rates of 26 September 2026, not of"},
        KeptWeekCase{"anotherWeek", DollarDayFile("2026-01-01", 999), "the rates of 1 January 2026, not of"}),
    testing_support::ParamName());

TEST_F(WeeklySnapshotTest, aCancelAmongTheWeeksEndsTheDownloadKeepingNothing) {
  ScriptedReply silent;
  silent.ending = ScriptedReply::Ending::NeverAnswer;
  tls_->Http().SetReplyFor(Target(kWeeks.back().day), silent);
  // Served side by side: the silent one holds no other week back.
  tls_->Http().KeepConnectionsAlive();
  const std::size_t asked = 1 + kWeeks.size();  // the history, then every week at once

  std::thread user([&] {
    EXPECT_TRUE(tls_->Http().WaitForRequests(asked, std::chrono::seconds(20)));
    dialog_.Waiting().Cancel();
  });
  const std::optional<RateHistories> history = Obtain();
  user.join();

  EXPECT_FALSE(history);
  EXPECT_EQ(dialog_.Events(), kDownloaded);
  EXPECT_EQ(tls_->Http().Requests().size(), asked);
  EXPECT_FALSE(std::filesystem::exists(home_.File("history.xml")));
  EXPECT_FALSE(std::filesystem::exists(home_.File("history-usd-2026-09-25.json")));
}

// The weeks come several at a time over connections kept alive: far fewer
// TLS handshakes than files.
TEST_F(WeeklySnapshotTest, theWeeksComeOverAFewKeptConnections) {
  tls_->Http().KeepConnectionsAlive();
  ASSERT_TRUE(Obtain());
  const std::size_t files = tls_->Http().Requests().size();
  ASSERT_EQ(files, AskedTargets().size());
  EXPECT_LE(tls_->Connections(), 4u) << files << " files";
}

// A kept file is read where a download waits, never by the user-interface
// thread.
TEST_F(HistoryFetchTest, theKeptFileIsReadByTheWaitingThread) {
  using Stage = platform::BlockingWait::Stage;
  Keep(KeptHistoryText(), std::chrono::hours(1));
  ASSERT_TRUE(Obtain());
  EXPECT_EQ(dialog_.Waiting().Stages(), (std::vector<Stage>{Stage::Reading}));
}

}  // namespace
}  // namespace update_testing
