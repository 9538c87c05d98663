// SPDX-License-Identifier: GPL-3.0-or-later
// The "History" command's rates: the kept file while it is fresh, else a
// download over TLS from a server on 127.0.0.1 with the steps and messages
// of "Update", else the kept file however old.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "feed/RateHistory.h"
#include "support/ParamName.h"
#include "support/TempDataHome.h"
#include "tools/RateFileText.h"
#include "update/HistoryFetch.h"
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

feed::CalendarDate Newest(const feed::RateHistory& history) { return history.days.back().date; }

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
  std::optional<feed::RateHistory> Obtain() { return ObtainHistory(Updater(), now_); }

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

  const std::optional<feed::RateHistory> history = Obtain();

  EXPECT_EQ(dialog_.Events(), row.events);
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
constexpr auto kUp = Connection::Up;
constexpr auto kOffline = Connection::Offline;

INSTANTIATE_TEST_SUITE_P(
    Table, HistoryCache,
    ::testing::Values(CacheRow{"noneKeptDownloads", Kept::None, kUp, Shown::Download, kDownloaded, true},
                      CacheRow{"aFreshFileIsShownWithoutAsking", Kept::Fresh, kUp, Shown::KeptFile, {}, false},
                      CacheRow{"aFreshFileIsShownOffline", Kept::Fresh, kOffline, Shown::KeptFile, {}, false},
                      CacheRow{"aStaleFileIsReplaced", Kept::Stale, kUp, Shown::Download, kDownloaded, true},
                      CacheRow{"aFileFromTheFutureIsStale", Kept::FromTheFuture, kUp, Shown::Download, kDownloaded,
                               true},
                      CacheRow{"aDamagedFileIsReplaced", Kept::Damaged, kUp, Shown::Download, kDownloaded, true},
                      CacheRow{"offlineAStaleFileIsShown", Kept::Stale, kOffline, Shown::KeptFile, {kConnectFailed},
                               false},
                      CacheRow{"offlineWithoutAFileNothingIs", Kept::None, kOffline, Shown::Nothing, {kConnectFailed},
                               false},
                      CacheRow{"offlineADamagedFileIsNotShown", Kept::Damaged, kOffline, Shown::Nothing,
                               {kConnectFailed}, false},
                      CacheRow{"aRefusedDownloadFailsAndTheStaleFileIsShown", Kept::Stale, kUp, Shown::KeptFile,
                               {kBeginWait, kDownloadFailed, kEndWait}, true, RefusedHistory},
                      CacheRow{"declinedConsentIsAFailedConnection", Kept::None, Connection::Declined,
                               Shown::Nothing, {kConsent, kConnectFailed}, false}),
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

TEST_F(HistoryFetchTest, aHistoryThatCannotBeStoredIsStillShown) {
  ConnectionIsUp();
  files_ = testing_support::FailingFileOperations(testing_support::FailingFileOperations::Step::Write, ENOSPC, 100);
  Keep(KeptHistoryText(), std::chrono::hours(30));

  const std::optional<feed::RateHistory> history = Obtain();

  EXPECT_EQ(dialog_.Events(), (std::vector<UiEvent>{kBeginWait, kStoreFailed, kEndWait}));
  ASSERT_TRUE(history);
  EXPECT_EQ(Newest(*history), (feed::CalendarDate{2026, 12, 18}));
  EXPECT_EQ(Kept(), KeptHistoryText());
}

TEST_F(HistoryFetchTest, aKeptFileChangedInPlaceIsReadAnew) {
  // Opened twice on one file, then on a file of the same size and time
  // whose rates are of another day: that day is shown, not the last one.
  const auto written = std::chrono::hours(1);
  Keep(KeptHistoryText(), written);
  ASSERT_TRUE(Obtain());
  const std::optional<feed::RateHistory> again = Obtain();
  ASSERT_TRUE(again);
  EXPECT_EQ(Newest(*again), (feed::CalendarDate{2026, 7, 6}));
  const std::string changed =
      feed_testing::DailyRateFile("2026-07-07", {{"USD", "1.1415"}, {"JPY", "164.32"}, {"GBP", "0.8552"}});
  ASSERT_EQ(changed.size(), KeptHistoryText().size());
  Keep(changed, written);
  const std::optional<feed::RateHistory> history = Obtain();
  ASSERT_TRUE(history);
  EXPECT_EQ(Newest(*history), (feed::CalendarDate{2026, 7, 7}));
  EXPECT_TRUE(dialog_.Events().empty());
}

}  // namespace
}  // namespace update_testing
