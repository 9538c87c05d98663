// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the history of a currency the reference source lacks (the UAE
// dirham beside the euro and the dollar), from the command to the chart
// drawn: the 90-day history and the currency API's day for each of its 14
// weeks, served over TLS on loopback by a test authority's certificate.
// Cold, nothing is kept: the command downloads the history and the 14
// files, keeps them, and charts them. Warm, all are kept and fresh: the
// command reads what it kept. The pauses of the connection's wait are
// skipped, as in the update's rows without them.
//
// The cold floor downloads the same 15 files with one plain libcurl handle,
// one after the other over its kept-alive connection, parses them with the
// minimal readers (bench/MinimalHistory.cpp), stores them the least safe way
// (each flushed and renamed into place, the folder flushed once), works out
// the same pairs and draws them as the history's floor does
// (bench/MinimalChartModule.cpp). The warm floor reads the kept history as
// the history's floor does, and takes the weekly days it parsed before while
// their files' sizes and times are those it saw.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "HistoryWindowDrawn.h"
#include "MinimalHistory.h"
#include "PlainCurl.h"
#include "UpdateSetting.h"
#include "data/AppGlobals.h"
#include "data/HistoryWindowSize.h"
#include "platform/text/CodePage.h"
#include "support/LoopbackTlsServer.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDataHome.h"
#include "support/TestAuthority.h"
#include "update/CRateUpdater.h"
#include "update/HistoryChart.h"
#include "update/HistoryFetch.h"
#include "update/HistorySnapshots.h"

namespace {

using testing_support::ScriptedReply;

constexpr const char* kHistoryTarget = "/stats/eurofxref-hist-90d.xml";

std::string Dotted(const feed::CalendarDate& day) {
  char text[16];
  std::snprintf(text, sizeof text, "%d.%d.%d", day.year, day.month, day.day);
  return text;
}

std::string Dashed(const feed::CalendarDate& day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
  return text;
}

// The history and a currency API file for each of its weekly days, served
// over TLS; the program's folder in a data home of its own.
class WeeklySetting : public bench::UpdateSetting {
 public:
  WeeklySetting() : UpdateSetting(TARVELO_SHIPPED_LIST) {
    // As the sources' servers do, and as both sides rely on.
    tls.Http().KeepConnectionsAlive();
    tls.Http().SetReplyFor(kHistoryTarget, ScriptedReply::Ok(history));
    const std::string dollarDay = bench::FileContent(TARVELO_DOLLAR_RATES);
    const std::string dated = "\"date\":\"2026-09-29\"";
    const std::string dirham = "\"aed\":3.6725";
    for (const feed::CalendarDate& day : WeeklyDays(feed::ReadRateHistory(history, "history"))) {
      // Of its own day, and with a dirham rate of its own, so that its line rises and falls.
      std::string file = dollarDay;
      file.replace(file.find(dated), dated.size(), "\"date\":\"" + Dashed(day) + "\"");
      file.replace(file.find(dirham), dirham.size(), "\"aed\":3.67" + std::to_string(10 + day.day));
      const std::string target = "/npm/currency-api@" + Dotted(day) + "/usd.min.json";
      tls.Http().SetReplyFor(target, ScriptedReply::Ok(file));
      urls.push_back("https://" + tls.Authority() + target);
      names.push_back("history-usd-" + Dashed(day) + ".json");
    }
    historyUrl = "https://" + tls.Authority() + kHistoryTarget;
    g_appGlobals.historyUrl = platform::Widen(historyUrl);
    g_appGlobals.currencyApiHistoryUrl =
        platform::Widen("https://" + tls.Authority() + "/npm/currency-api@YYYY.M.D/usd.min.json");
    g_appGlobals.caFile = platform::Widen(caFile);
    SaveHistoryWindowSize({640, 461});
  }

  // Nothing kept: neither the history nor a weekly file.
  void KeepNothing() const {
    std::filesystem::remove(home.File("history.xml"));
    for (const std::string& name : names) std::filesystem::remove(home.File(name));
  }

  const std::string history = bench::FileContent(TARVELO_HISTORY_FILE);
  testing_support::TempDataHome home;
  testing_support::TempDir config;
  testing_support::ScopedEnvironment hive{"XDG_CONFIG_HOME", config.path()};
  testing_support::TestAuthority authority{"bench authority"};
  const std::string caFile = dir.Write("authority.pem", authority.CertificatePem());
  testing_support::LoopbackTlsServer tls{authority.Issue({"IP:127.0.0.1"})};
  std::string historyUrl;
  std::vector<std::string> urls;   // the weekly files', oldest first
  std::vector<std::string> names;  // the names they are kept under
};

void OpenTarvelo(benchmark::State& state, bool cold) {
  const history::OpenHistoryWindowFunction open = bench::HistoryEntry();
  if (open == nullptr) return state.SkipWithError("no history module");
  WeeklySetting setting;
  RateUpdateServices services;
  services.pause = [](DWORD) {};
  CRateUpdater updater(setting.dialog, services);
  if (!cold && !ObtainHistory(updater, std::chrono::system_clock::now())) {
    return state.SkipWithError("nothing was kept");
  }
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      setting.KeepNothing();
      state.ResumeTiming();
    }
    const std::optional<RateHistories> got = ObtainHistory(updater, std::chrono::system_clock::now());
    if (!got || got->weekly.size() != setting.urls.size()) return state.SkipWithError("the weeks did not all come");
    const HistoryChart chart = BuildHistoryChart(got->reference, got->weekly, u"EUR", u"USD", u"AED");
    if (!bench::OpenDrawnAndClose(state, open, chart, bench::KeptWindowSizing())) return;
  }
}

void BM_OpenWeeklyHistory(benchmark::State& state) { OpenTarvelo(state, state.range(0) != 0); }

// The least safe store of a batch of files into one folder: each written
// beside its name, flushed to the disk and renamed over it, and the folder
// flushed once at the end, so that a crash leaves each file old or new.
bool StoreFiles(const std::string& folder, const std::vector<std::string>& paths,
                const std::vector<std::string>& contents) {
  bool stored = true;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const std::string temporary = paths[i] + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    stored = ::write(fd, contents[i].data(), contents[i].size()) == static_cast<ssize_t>(contents[i].size()) &&
             ::fsync(fd) == 0 && stored;
    ::close(fd);
    stored = ::rename(temporary.c_str(), paths[i].c_str()) == 0 && stored;
  }
  const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  stored = directory >= 0 && ::fsync(directory) == 0 && stored;
  if (directory >= 0) ::close(directory);
  return stored;
}

// The weekly days as the warm floor keeps them: parsed again only when a
// file's size or times change.
class KeptWeeksFloor {
 public:
  const std::vector<feed::DollarDay>& Read(const std::vector<std::string>& paths) {
    std::vector<struct stat> stamps(paths.size());
    bool same = stamps_.size() == paths.size();
    for (std::size_t i = 0; i < paths.size(); ++i) {
      ::stat(paths[i].c_str(), &stamps[i]);
      same = same && stamps[i].st_size == stamps_[i].st_size &&
             stamps[i].st_mtim.tv_nsec == stamps_[i].st_mtim.tv_nsec &&
             stamps[i].st_mtim.tv_sec == stamps_[i].st_mtim.tv_sec && stamps[i].st_ino == stamps_[i].st_ino;
    }
    if (!same) {
      days_.clear();
      for (const std::string& path : paths) {
        days_.push_back(bench::ReadDollarDayMinimally(bench::FileContent(path.c_str())));
      }
      stamps_ = std::move(stamps);
    }
    return days_;
  }

 private:
  std::vector<struct stat> stamps_;
  std::vector<feed::DollarDay> days_;
};

void BM_WeeklyHistoryFloor(benchmark::State& state) {
  const bool cold = state.range(0) != 0;
  const history::OpenHistoryWindowFunction open = bench::FloorEntry();
  if (open == nullptr) return state.SkipWithError("no module");
  WeeklySetting setting;
  std::vector<std::string> urls = {setting.historyUrl};
  std::vector<std::string> paths = {setting.home.File("history.xml")};
  for (std::size_t i = 0; i < setting.urls.size(); ++i) {
    urls.push_back(setting.urls[i]);
    paths.push_back(setting.home.File(setting.names[i]));
  }
  const std::vector<std::string> weeklyPaths(paths.begin() + 1, paths.end());
  std::filesystem::create_directories(setting.home.Folder());
  if (!StoreFiles(setting.home.Folder(), paths, bench::PlainGets(urls, setting.caFile))) {
    return state.SkipWithError("the files could not be stored");
  }
  bench::KeptHistoryFloor history;
  KeptWeeksFloor weeks;
  const history::HistoryWindowSizing sizing = bench::HistoryWindowSizeFor(
      bench::ChartMinimally(history.Read(paths[0]), weeks.Read(weeklyPaths), "EUR", "USD", "AED"));
  if (sizing.keptWidth == 0) return state.SkipWithError("the history was not drawn");
  for (auto _ : state) {
    HistoryChart chart;
    if (cold) {
      state.PauseTiming();
      setting.KeepNothing();
      state.ResumeTiming();
      const std::vector<std::string> bodies = bench::PlainGets(urls, setting.caFile);
      const feed::RateHistory reference = bench::ReadHistoryMinimally(bodies[0]);
      std::vector<feed::DollarDay> weekly;
      for (std::size_t i = 1; i < bodies.size(); ++i) weekly.push_back(bench::ReadDollarDayMinimally(bodies[i]));
      if (!StoreFiles(setting.home.Folder(), paths, bodies)) return state.SkipWithError("the files were not stored");
      chart = bench::ChartMinimally(reference, weekly, "EUR", "USD", "AED");
    } else {
      chart = bench::ChartMinimally(history.Read(paths[0]), weeks.Read(weeklyPaths), "EUR", "USD", "AED");
    }
    if (chart.lines.size() != 2 || chart.lines[1].points.size() != setting.urls.size()) {
      return state.SkipWithError("the floor found other lines");
    }
    if (!bench::OpenDrawnAndClose(state, open, chart, sizing)) return;
  }
}

}  // namespace

BENCHMARK(BM_OpenWeeklyHistory)->ArgName("cold")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WeeklyHistoryFloor)->ArgName("cold")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
