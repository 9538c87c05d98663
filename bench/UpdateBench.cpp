// SPDX-License-Identifier: GPL-3.0-or-later
// One whole rate update against a loopback server, beside its floor: a plain
// libcurl GET of the same body from the same server, stored the same safe way
// (ReplaceProgramFile: a new file, flushed, renamed over the old) and parsed
// into the table the same way, so that the ratio is what the update adds, not
// what the disk costs; the same for an update from the reference rates over
// TLS, whose floor makes the same two GETs (the reference file, then the
// currency API's) and turns the rates into a list the same way. The update
// waits a fixed 200 ms after starting the connection worker; the floor of
// that row waits it too, and the counter beyond_pause_ms is what the update
// costs on top of that wait. The update waits as the window does: its work on
// a thread, the user-interface thread in an event loop. The HTTP client alone
// stands beside the plain GET.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <QApplication>

#include <chrono>
#include <string>
#include <thread>

#include "PlainCurl.h"
#include "UpdateSetting.h"
#include "conversion/ConversionEngine.h"
#include "data/AppGlobals.h"
#include "data/CurrencyListFile.h"
#include "platform/files/AtomicFileWriter.h"
#include "platform/text/CodePage.h"
#include "support/LoopbackTlsServer.h"
#include "support/TestAuthority.h"
#include "update/CRateUpdater.h"
#include "update/ListDownload.h"
#include "update/ReferenceList.h"

namespace {

using bench::FileContent;
using bench::UpdateSetting;

// The update host serving the shipped list.
class ListSetting : public UpdateSetting {
 public:
  ListSetting() : UpdateSetting(TARVELO_SHIPPED_LIST) {}
};

// The same, with the reference rates and the currency API's rates per
// dollar served over TLS by a test authority's certificate, which the CA
// file setting names.
class ReferenceSetting : public ListSetting {
 public:
  ReferenceSetting() {
    tls.Http().SetDefaultReply(testing_support::ScriptedReply::Ok(rates));
    dollarTls.Http().SetDefaultReply(testing_support::ScriptedReply::Ok(dollarRates));
    url = "https://" + tls.Authority() + "/eurofxref-daily.xml";
    dollarUrl = "https://" + dollarTls.Authority() + "/usd.min.json";
    g_appGlobals.updateHost = u"reference";
    g_appGlobals.referenceUrl = platform::Widen(url);
    g_appGlobals.currencyApiUrl = platform::Widen(dollarUrl);
    g_appGlobals.currencyApiFallbackUrl = g_appGlobals.currencyApiUrl;
    g_appGlobals.caFile = platform::Widen(caFile);
  }

  const std::string rates = FileContent(TARVELO_REFERENCE_RATES);
  const std::string dollarRates = FileContent(TARVELO_DOLLAR_RATES);
  testing_support::TestAuthority authority{"bench authority"};
  const std::string caFile = dir.Write("authority.pem", authority.CertificatePem());
  testing_support::LoopbackTlsServer tls{authority.Issue({"IP:127.0.0.1"})};
  testing_support::LoopbackTlsServer dollarTls{authority.Issue({"IP:127.0.0.1"})};
  std::string url;
  std::string dollarUrl;
};

void RunUpdates(benchmark::State& state, UpdateSetting& setting, std::size_t bodyBytes) {
  RateUpdateServices services;
  const bool realPause = state.range(0) != 0;
  if (!realPause) services.pause = [](DWORD) {};
  CRateUpdater updater(setting.dialog, services);
  double seconds = 0;
  for (auto _ : state) {
    g_bRecalcReady = false;
    const auto start = std::chrono::steady_clock::now();
    updater.UpdateRates();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double perUpdateMs = seconds * 1000 / static_cast<double>(state.iterations());
  state.counters["beyond_pause_ms"] = realPause ? perUpdateMs - 200 : perUpdateMs;
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bodyBytes));
  state.SetLabel(g_bRecalcReady ? "updated" : "FAILED");
}

void BM_WholeUpdate(benchmark::State& state) {
  ListSetting setting;
  RunUpdates(state, setting, setting.body.size());
}

void BM_ReferenceUpdate(benchmark::State& state) {
  ReferenceSetting setting;
  RunUpdates(state, setting, setting.rates.size());
}

void BM_HttpClientFetch(benchmark::State& state) {
  ListSetting setting;
  ListRequest request;
  request.host = g_appGlobals.updateHost;
  request.userAgent = u"Tarvelo;PPC;0.7.4; bench";
  std::size_t received = 0;
  for (auto _ : state) received = ListDownloads(request).FetchAll({request}).front().bytes.size();
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(setting.body.size()));
  state.SetLabel(received == setting.body.size() ? "complete" : "SHORT");
}

// One GET with a fresh handle, as the HTTP client takes one per request, and
// no proxy; the body, empty on failure.
std::string PlainGet(const std::string& url, const std::string& caFile = {}) {
  return bench::PlainGets({url}, caFile).front();
}

void PlainGets(benchmark::State& state, const std::string& url, const std::string& caFile, std::size_t bodyBytes) {
  std::size_t received = 0;
  for (auto _ : state) received = PlainGet(url, caFile).size();
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bodyBytes));
  state.SetLabel(received == bodyBytes ? "complete" : "SHORT");
}

void BM_PlainCurlGet(benchmark::State& state) {
  ListSetting setting;
  PlainGets(state, "http://" + setting.server.Authority() + "/xml.aspx", "", setting.body.size());
}

void BM_PlainHttpsGet(benchmark::State& state) {
  ReferenceSetting setting;
  PlainGets(state, setting.url, setting.caFile, setting.rates.size());
}

// The floor of an update: the optional pause, the GET, the list the body
// becomes, stored the safe way and parsed into the table.
template <typename ToList>
void UpdateFloor(benchmark::State& state, UpdateSetting& setting, const std::string& url, const std::string& caFile,
                 std::size_t bodyBytes, ToList toList) {
  const std::u16string path = setting.dir.devicePath() + u"\\floor.xml";
  const bool realPause = state.range(0) != 0;
  std::string body;
  bool stored = true;
  for (auto _ : state) {
    if (realPause) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    body = PlainGet(url, caFile);
    const std::string list = toList(body);
    stored = !list.empty() && platform::ReplaceProgramFile(path, list).failed == platform::ReplaceStep::None && stored;
    ParseCurrencyListBytes(list);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bodyBytes));
  state.SetLabel(stored && body.size() == bodyBytes ? "complete" : "SHORT");
}

void BM_UpdateFloor(benchmark::State& state) {
  ListSetting setting;
  UpdateFloor(state, setting, "http://" + setting.server.Authority() + "/xml.aspx", "", setting.body.size(),
              [](const std::string& body) { return body; });
}

void BM_ReferenceFloor(benchmark::State& state) {
  ReferenceSetting setting;
  // The currency API's file is the second GET, over a connection of its own
  // as the update makes it; no list without it.
  UpdateFloor(state, setting, setting.url, setting.caFile, setting.rates.size(), [&](const std::string& body) {
    const std::string dollarBody = PlainGet(setting.dollarUrl, setting.caFile);
    if (dollarBody.size() != setting.dollarRates.size()) return std::string();
    const SourceRead reference = ReadReferenceSource(body);
    const SourceRead dollar = ReadDollarSource(dollarBody, {}, reference);
    return ReferenceListBytes(reference, dollar, {});
  });
}

}  // namespace

// The whole update goes first: the table's columns are the counters of the
// first benchmark reported.
BENCHMARK(BM_WholeUpdate)->ArgName("real_pause")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UpdateFloor)->ArgName("real_pause")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReferenceUpdate)->ArgName("real_pause")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReferenceFloor)->ArgName("real_pause")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainHttpsGet)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HttpClientFetch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainCurlGet)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  curl_global_init(CURL_GLOBAL_DEFAULT);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  curl_global_cleanup();
  return 0;
}
