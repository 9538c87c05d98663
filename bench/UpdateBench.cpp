// SPDX-License-Identifier: GPL-3.0-or-later
// One whole rate update against a loopback server, beside a plain libcurl
// GET of the same body from the same server and the HTTP client alone; and
// an update from the reference rates over TLS beside a plain HTTPS GET of the
// same file. The update waits a fixed 200 ms after starting the connection
// worker; the counter beyond_pause_ms is what it costs on top of that wait.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "conversion/ConversionEngine.h"
#include "data/AppGlobals.h"
#include "data/CurrencyListFile.h"
#include "doubles/ScriptedConnectionManager.h"
#include "platform/text/CodePage.h"
#include "support/LoopbackHttpServer.h"
#include "support/LoopbackTlsServer.h"
#include "support/TempDir.h"
#include "support/TestAuthority.h"
#include "support/TestConverterView.h"
#include "update/CRateUpdater.h"
#include "update/ListDownload.h"

namespace {

std::string FileContent(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string ShippedList() { return FileContent(TARVELO_SHIPPED_LIST); }

// A dialog that answers every box with OK or No and draws nothing.
class SilentDialog final : public RateUpdateUi {
 public:
  int MessageBox(const std::u16string&, UINT style) override { return (style & MB_YESNO) != 0 ? IDNO : IDOK; }
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  void ShowLastUpdate() override { ReadFileHeader(); }
  void EndDialogCancel() override {}
  ConverterView& CurrencyView() override { return view; }
  testing_support::TestConverterView view;
};

class UpdateSetting {
 public:
  UpdateSetting() {
    server.SetDefaultReply(testing_support::ScriptedReply::Ok(body));
    manager.AnswerMap(S_OK);
    manager.AnswerProxy(S_OK, PROXY_CONFIG{});
    manager.QueueProbe({S_OK, {doubles::Status(CONNMGR_STATUS_CONNECTED)}}, true);
    manager.QueueConnection({S_OK, {doubles::Status(CONNMGR_STATUS_CONNECTED)}}, true);
    g_appGlobals.dataFolder = dir.devicePath();
    g_appGlobals.currencyFilePath = g_appGlobals.dataFolder + u"\\currency.xml";
    g_appGlobals.updateHost = platform::Widen(server.Authority());
    dir.Write("currency.xml", body);
    LoadCurrentFile();
  }

  const std::string body = ShippedList();
  testing_support::TempDir dir;
  testing_support::LoopbackHttpServer server;
  doubles::ScriptedConnectionManager manager;
  SilentDialog dialog;
};

// The same, with the reference rates served over TLS by a test authority's
// certificate, which the CA file setting names.
class ReferenceSetting : public UpdateSetting {
 public:
  ReferenceSetting() {
    tls.Http().SetDefaultReply(testing_support::ScriptedReply::Ok(rates));
    url = "https://" + tls.Authority() + "/eurofxref-daily.xml";
    g_appGlobals.updateHost = u"reference";
    g_appGlobals.referenceUrl = platform::Widen(url);
    g_appGlobals.caFile = platform::Widen(caFile);
  }

  const std::string rates = FileContent(TARVELO_REFERENCE_RATES);
  testing_support::TestAuthority authority{"bench authority"};
  const std::string caFile = dir.Write("authority.pem", authority.CertificatePem());
  testing_support::LoopbackTlsServer tls{authority.Issue({"IP:127.0.0.1"})};
  std::string url;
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
  UpdateSetting setting;
  RunUpdates(state, setting, setting.body.size());
}

void BM_ReferenceUpdate(benchmark::State& state) {
  ReferenceSetting setting;
  RunUpdates(state, setting, setting.rates.size());
}

void BM_HttpClientFetch(benchmark::State& state) {
  UpdateSetting setting;
  ListRequest request;
  request.host = g_appGlobals.updateHost;
  request.userAgent = u"Tarvelo;PPC;0.7.4; bench";
  std::size_t received = 0;
  for (auto _ : state) received = FetchListText(request).size();
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(setting.body.size()));
  state.SetLabel(received == setting.body.size() ? "complete" : "SHORT");
}

std::size_t Collect(char*, std::size_t size, std::size_t count, void* total) {
  *static_cast<std::size_t*>(total) += size * count;
  return size * count;
}

// A fresh handle per GET, as the HTTP client takes one per request.
void PlainGets(benchmark::State& state, const std::string& url, const std::string& caFile, std::size_t bodyBytes) {
  std::size_t received = 0;
  for (auto _ : state) {
    received = 0;
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    if (!caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
    curl_easy_perform(easy);
    curl_easy_cleanup(easy);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bodyBytes));
  state.SetLabel(received == bodyBytes ? "complete" : "SHORT");
}

void BM_PlainCurlGet(benchmark::State& state) {
  UpdateSetting setting;
  PlainGets(state, "http://" + setting.server.Authority() + "/xml.aspx", "", setting.body.size());
}

void BM_PlainHttpsGet(benchmark::State& state) {
  ReferenceSetting setting;
  PlainGets(state, setting.url, setting.caFile, setting.rates.size());
}

}  // namespace

BENCHMARK(BM_WholeUpdate)->ArgName("real_pause")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReferenceUpdate)->ArgName("real_pause")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainHttpsGet)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HttpClientFetch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainCurlGet)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  curl_global_cleanup();
  return 0;
}
