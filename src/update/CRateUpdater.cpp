// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/CRateUpdater.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>

#include "conversion/ConversionEngine.h"
#include "conversion/ConversionTriggers.h"
#include "data/AppGlobals.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "feed/RateDate.h"
#include "platform/diagnostics/StandardError.h"
#include "platform/files/AtomicFileWriter.h"
#include "platform/sysinfo/SystemParameters.h"
#include "platform/text/ShownText.h"
#include "platform/text/Utf.h"
#include "platform/threads/Threads.h"
#include "update/FeedReaders.h"
#include "update/HistoryFile.h"
#include "update/ListDownload.h"
#include "update/ProductPage.h"
#include "update/RateSource.h"
#include "update/ReferenceList.h"
#include "update/UpdateDecisions.h"

namespace {

// The messages in the user's language, looked up as they are shown.
std::u16string ConsentQuestion() { return platform::ShownText("CRateUpdater", "Allow connection to the internet?"); }
std::u16string ConnectFailed() { return platform::ShownText("CRateUpdater", "Failed to connect to internet."); }
std::u16string ConnectTimedOut() {
  return platform::ShownText("CRateUpdater", "Timed out while trying to connect to internet.");
}
std::u16string DownloadFailed() { return platform::ShownText("CRateUpdater", "Failed to download update."); }
std::u16string StoreFailed() { return platform::ShownText("CRateUpdater", "Failed to store update."); }
std::u16string Updated() { return platform::ShownText("CRateUpdater", "Currency Rates Updated Successfully!"); }

constexpr UINT kQuestion = MB_YESNO | MB_ICONQUESTION;
constexpr UINT kNotice = MB_OK | MB_ICONINFORMATION;
constexpr UINT kFailure = MB_OK;

constexpr DWORD kPauseAfterStart = 200;
constexpr DWORD kPausePerPoll = 100;
constexpr int kPollBound = 12000;  // the counter counts the pauses only
constexpr DWORD kPauseBeforeOffer = 500;

// The wait cursor from here to the end of the scope, however it is left.
class WaitCursor {
 public:
  explicit WaitCursor(RateUpdateUi& ui) : ui_(ui) { ui_.BeginWaitCursor(); }
  ~WaitCursor() { ui_.EndWaitCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  RateUpdateUi& ui_;
};

// The command's progress window and input guard, however it is left.
class CommandWait {
 public:
  explicit CommandWait(platform::BlockingWait& wait) : wait_(wait) { wait_.BeginCommand(); }
  ~CommandWait() { wait_.EndCommand(); }
  CommandWait(const CommandWait&) = delete;
  CommandWait& operator=(const CommandWait&) = delete;

 private:
  platform::BlockingWait& wait_;
};

// "<address>: <reason>", as standard error and the failure's detail name it.
std::string FailureLine(const RateSource& address, const std::string& reason) {
  return platform::ToUtf8(address.Address()) + ": " + reason;
}

// The first of `addresses` whose file `read` takes, each failure noted.
SourceRead FirstThatReads(const CRateUpdater::Fetcher& fetch, std::initializer_list<const RateSource*> addresses,
                          const std::function<SourceRead(std::string_view)>& read, std::vector<std::string>& failures) {
  SourceRead result;
  for (const RateSource* address : addresses) {
    const FetchedBody fetched = fetch(*address);
    result = fetched.failure.empty() ? read(fetched.bytes) : SourceRead{std::nullopt, fetched.failure};
    if (result.rates) break;
    failures.push_back(FailureLine(*address, result.refusal));
  }
  return result;
}

// A download kept as the currency list: the list host's as it came; or the
// reference rates and the currency API's rates per dollar (from its
// fallback address when the first fails or is refused) made into one over
// the list shown until now, which only this merge reads. None unless it is a
// list.
// `unusable`, when given, learns the sources the list was made without.
CRateUpdater::Finish ListFinish(const RateSource& source, std::vector<std::string>* unusable = nullptr) {
  if (!source.reference) {
    return [source](const CRateUpdater::Fetcher& fetch) {
      FetchedBody fetched = fetch(source);
      CRateUpdater::Downloaded download{std::move(fetched.bytes), {}};
      if (!fetched.failure.empty()) {
        download.failures.push_back(FailureLine(source, fetched.failure));
      } else if (const std::string refusal = ListHostRefusal(download.bytes, feed::TodayUtc()); !refusal.empty()) {
        download.failures.push_back(FailureLine(source, refusal));
        download.bytes.clear();
      }
      return download;
    };
  }
  const RateSource dollar = ReadRateSource(u"reference", g_appGlobals.currencyApiUrl);
  const RateSource fallback = ReadRateSource(u"reference", g_appGlobals.currencyApiFallbackUrl);
  // One command's reads: the list before's and the files that come.
  auto readers = std::make_shared<const FeedReadersInUse>();
  return [readers, source, dollar, fallback, previous = PreviousRates(ReadShownList()),
          unusable](const CRateUpdater::Fetcher& fetch) {
    CRateUpdater::Downloaded download;
    const SourceRead reference = FirstThatReads(fetch, {&source}, ReadReferenceSource, download.failures);
    const SourceRead rates = FirstThatReads(
        fetch, {&dollar, &fallback},
        [&](std::string_view bytes) { return ReadDollarSource(bytes, previous, reference); }, download.failures);
    if (unusable != nullptr) {
      unusable->clear();
      if (!reference.rates) unusable->emplace_back(kReferenceRates);
      if (!rates.rates) unusable->emplace_back(kDollarRates);
    }
    download.bytes = ReferenceListBytes(reference, rates, previous);
    if (!IsAcceptableList(download.bytes)) download.bytes.clear();
    return download;
  };
}

// The addresses of a command with the same agent, proxy, limits and watch,
// over one session that ends with the command's download; none once
// `cancelled`.
CRateUpdater::Fetcher AddressFetcher(const ListRequest& request, const std::atomic<bool>& cancelled) {
  auto downloads = std::make_shared<ListDownloads>(request);
  return {[&request, &cancelled, downloads](const std::vector<RateSource>& addresses) {
    if (cancelled) return std::vector<FetchedBody>(addresses.size(), FetchedBody{{}, "cancelled"});
    std::vector<ListRequest> each(addresses.size(), request);
    for (std::size_t i = 0; i < addresses.size(); ++i) {
      each[i].host = addresses[i].server;
      each[i].object = addresses[i].object;
      each[i].secure = addresses[i].secure;
    }
    return downloads->FetchAll(each);
  }};
}

// Each failure of a download on standard error.
void TellFailures(const std::vector<std::string>& failures) {
  for (const std::string& line : failures) platform::TellStandardError({"the download failed: ", line});
}

// The same failures as a message's detail, one a line.
std::u16string FailureDetail(const std::vector<std::string>& failures) {
  std::string lines;
  for (const std::string& line : failures) lines += (lines.empty() ? "" : "\n") + line;
  return platform::FromUtf8(lines);
}

RateSource ConfiguredSource() { return ReadRateSource(g_appGlobals.updateHost, g_appGlobals.referenceUrl); }

std::u16string ProxyServerText(const PROXY_CONFIG& proxy) {
  const auto* begin = std::begin(proxy.szProxyServer);
  const auto* end = std::find(begin, std::end(proxy.szProxyServer), u'\0');
  return std::u16string(begin, end);
}

}  // namespace

CRateUpdater::CRateUpdater(RateUpdateUi& ui, RateUpdateServices services)
    : m_ui(ui), m_services(std::move(services)), m_hCancel(CreateEventW(TRUE, FALSE)) {
  m_hProbeCancel = m_hCancel;
}

CRateUpdater::~CRateUpdater() {
  m_hProbeCancel = nullptr;
  CloseHandle(m_hCancel);
}

void CRateUpdater::Pause(DWORD milliseconds) {
  if (m_services.pause) {
    m_services.pause(milliseconds);
  } else if (WaitForSingleObject(m_hCancel, milliseconds) == WAIT_FAILED) {
    Sleep(milliseconds);
  }
}

void CRateUpdater::RunBlocking(platform::BlockingWait::Stage stage, const std::function<void()>& work) {
  m_ui.Waiting().Run(stage, work, [this] {
    m_bCancelled = true;
    SetEvent(m_hCancel);
  });
}

bool CRateUpdater::Abandoned() {
  if (!m_bCancelled) return false;
  StopWorker();
  return true;
}

HRESULT CRateUpdater::OnConnectionFailed() {
  m_bConnecting = FALSE;
  return CInternetConnection::OnConnectionFailed();
}

HRESULT CRateUpdater::OnConnected() {
  m_bConnecting = FALSE;
  return CInternetConnection::OnConnected();
}

HRESULT CRateUpdater::OnDisconnected() {
  m_bConnecting = FALSE;
  return CInternetConnection::OnDisconnected();
}

HRESULT CRateUpdater::OnWorkerExit() {
  m_bConnecting = FALSE;
  return CInternetConnection::OnWorkerExit();
}

bool CRateUpdater::AwaitConnection(const std::u16string& url) {
  using Stage = platform::BlockingWait::Stage;
  HRESULT available = E_FAIL;
  RunBlocking(Stage::Connecting, [&] { available = ProbeConnection(url.c_str(), TRUE); });
  if (m_bCancelled) return false;  // nothing started yet
  if (FAILED(available)) {
    m_ui.MessageBox(ConnectFailed(), kFailure);
    return false;
  }
  if (available != S_OK && m_ui.MessageBox(ConsentQuestion(), kQuestion) == IDNO) {
    m_ui.MessageBox(ConnectFailed(), kFailure);
    return false;
  }

  bool timedOut = false;
  HRESULT connected = E_FAIL;
  RunBlocking(Stage::Connecting, [&] { connected = PollConnection(url, timedOut); });
  if (Abandoned()) return false;
  // The worker stays: it holds the connection, or goes on waiting for it.
  if (connected != S_OK) {
    m_ui.MessageBox(timedOut ? ConnectTimedOut() : ConnectFailed(), kFailure);
    return false;
  }
  return true;
}

HRESULT CRateUpdater::PollConnection(const std::u16string& url, bool& timedOut) {
  m_bConnecting = TRUE;
  StartConnecting(url.c_str(), TRUE);
  Pause(kPauseAfterStart);
  if (m_bConnecting) {
    for (int counter = 0; !m_bCancelled;) {
      if (ProbeConnection(url.c_str(), TRUE) == S_OK) break;
      counter += static_cast<int>(kPausePerPoll);
      Pause(kPausePerPoll);
      if (counter > kPollBound) {
        timedOut = true;
        break;
      }
      if (!m_bConnecting) break;
    }
  }
  if (m_bCancelled) return E_FAIL;
  return ProbeConnection(url.c_str(), TRUE);
}

void CRateUpdater::Fetch(const RateSource& source, const Finish& finish, const Keep& keep) {
  m_bCancelled = false;
  ResetEvent(m_hCancel);
  CommandWait command(m_ui.Waiting());
  if (!AwaitConnection(source.Destination())) return;

  WaitCursor wait(m_ui);
  const std::string bytes = Download(source, finish);
  if (Abandoned() || bytes.empty()) return;
  keep(bytes);
}

bool CRateUpdater::Store(const std::u16string& path, const std::string& bytes, bool quiet) {
  // Either way the previous file stays in place, and the user learns that
  // the download was in vain: a data folder that cannot be written (a
  // read-only mount, an immutable folder) as much as a full disk.
  platform::FileOperations& files = m_services.files != nullptr ? *m_services.files : platform::SystemFileOperations();
  const platform::ReplaceOutcome outcome = platform::ReplaceProgramFile(path, bytes, files);
  if (outcome.failed == platform::ReplaceStep::None) return true;
  const std::string reason = platform::ReplaceFailure(outcome.target, outcome);
  platform::TellStandardError({"the update could not be stored: ", reason});
  if (!quiet) m_ui.ShowFailure(StoreFailed(), platform::FromUtf8(reason));
  return false;
}

bool CRateUpdater::UpdateRates() {
  const RateSource source = ConfiguredSource();
  bool stored = false;
  m_unusableSources.clear();
  Fetch(source, ListFinish(source, &m_unusableSources), [&](const std::string& list) {
    stored = Store(g_appGlobals.currencyFilePath, list);
    if (!stored) return;
    // An empty table is the caller's to reload (the load-failure prompt does).
    if (g_currencyTable.names().empty()) return;
    // A reference list names no version; an older list's version is no offer.
    ReloadAndReport(!source.reference);
  });
  return stored;
}

CRateUpdater::FetchResult CRateUpdater::FetchHistory(const std::u16string& path,
                                                     std::optional<RateHistories>& history) {
  FetchResult result = FetchResult::Failed;
  // Read where it is waited for; kept only when the history's reader takes it.
  // The history always comes from the reference source, whatever source
  // "Update" is set to; the weekly days are asked only for a history.
  const RateSource source = ReadRateSource(u"reference", g_appGlobals.historyUrl);
  const std::u16string snapshotUrl = g_appGlobals.currencyApiHistoryUrl;
  std::vector<FetchedSnapshot> fetched;
  const Finish read = [&history, &fetched, source, snapshotUrl](const Fetcher& fetch) {
    const FeedReadersInUse readers;
    FetchedBody came = fetch(source);
    if (!came.failure.empty()) return Downloaded{{}, {FailureLine(source, came.failure)}};
    std::optional<feed::RateHistory> reference = ReadDownloadedHistory(came.bytes);
    if (!reference) {
      // Without the readers, the reason is theirs.
      const std::string problem = readers.Problem();
      return Downloaded{{}, {FailureLine(source, problem.empty() ? "no rate history that can be read" : problem)}};
    }
    const auto texts = [&fetch](const std::vector<RateSource>& days) {
      std::vector<std::string> bodies;
      for (FetchedBody& day : fetch.all(days)) bodies.push_back(std::move(day.bytes));
      return bodies;
    };
    std::vector<feed::DollarDay> weekly = FetchWeeklySnapshots(*reference, snapshotUrl, texts, fetched);
    history = RateHistories{std::move(*reference), std::move(weekly)};
    return Downloaded{std::move(came.bytes), {}};
  };
  Fetch(source, read, [&](const std::string& bytes) {
    // One failure is told once: the files after it are not tried.
    bool stored = Store(path, bytes);
    for (const FetchedSnapshot& snapshot : fetched) {
      if (stored) stored = Store(SnapshotFilePath(snapshot.day), snapshot.bytes);
    }
    if (stored) RemoveOtherSnapshots(history->reference);
    result = FetchResult::Downloaded;
  });
  return m_bCancelled ? FetchResult::Cancelled : result;
}

std::optional<RateHistories> CRateUpdater::ReadKept(const std::u16string& path) {
  CommandWait command(m_ui.Waiting());
  std::optional<RateHistories> kept;
  // A cancel cannot cut a read short; what was read is shown.
  RunBlocking(platform::BlockingWait::Stage::Reading, [&] {
    const FeedReadersInUse readers;
    if (std::optional<feed::RateHistory> history = ReadKeptHistory(path)) kept = WithKeptSnapshots(std::move(*history));
  });
  return kept;
}

void CRateUpdater::ReloadAndReport(bool offerNewVersion) {
  LoadCurrentFile();
  // The picks stay on their currencies; the amounts follow from field 1.
  RefreshCurrencyLists(m_ui.CurrencyView(), 1);
  // After the refill: the line names the shown currencies whose rates are
  // older than the list, and the lists may show others now.
  m_ui.ShowLastUpdate();
  m_ui.MessageBox(Updated(), kNotice);
  g_bRecalcReady = true;

  if (!offerNewVersion || !IsNewerVersion(g_appGlobals.fileVersion, g_appGlobals.programVersion)) return;
  Pause(kPauseBeforeOffer);
  const std::u16string offer = platform::Filled(
      platform::ShownText("CRateUpdater",
                          "Version %1 is now available. Do you wish to visit the website to download now?"),
      {g_appGlobals.fileVersion});
  if (m_ui.MessageBox(offer, kQuestion) == IDYES) {
    OpenProductPage();
    m_ui.EndDialogCancel();
  }
}

ListRequest CRateUpdater::MakeRequest(const RateSource& source) const {
  ListRequest request;
  request.caFile = g_appGlobals.caFile;
  if (source.reference) {
    // A public address learns nothing about the machine.
    request.userAgent = ReferenceUserAgent(g_appGlobals.programVersion);
  } else {
    char16_t machine[260] = {};
    platform::SystemParametersInfoW(platform::SPI_GETOEMINFO, sizeof machine, machine, 0);
    request.userAgent = FormatUserAgent(g_appGlobals.programVersion, machine);
  }
  request.limits = m_services.limits;
  return request;
}

void CRateUpdater::NameProxy(ListRequest& request, std::u16string& server) const {
  // One consistent reading: the worker may be writing the settings meanwhile.
  const ProxySnapshot proxy = Proxy();
  server = ProxyServerText(proxy.config);
  request.proxyServer = proxy.found ? server.c_str() : nullptr;
}

std::string CRateUpdater::Download(const RateSource& source, const Finish& finish) {
  ListRequest request = MakeRequest(source);
  std::u16string proxyServer;
  NameProxy(request, proxyServer);
  platform::BlockingWait& wait = m_ui.Waiting();
  request.watch = [this, &wait](std::uint64_t received) {
    wait.Report(received);
    return !m_bCancelled;
  };

  // What the download becomes is made off the user-interface thread too:
  // reading the currency names the first time takes a while. The session, and
  // the HTTP module with it, ends there with the download.
  Downloaded download;
  RunBlocking(platform::BlockingWait::Stage::Downloading,
              [&] { download = finish(AddressFetcher(request, m_bCancelled)); });
  // A cancelled download is no failure to report.
  if (m_bCancelled) return {};
  TellFailures(download.failures);
  if (download.bytes.empty()) m_ui.ShowFailure(DownloadFailed(), FailureDetail(download.failures));
  return download.bytes;
}

std::unique_ptr<CRateUpdater::QuietUpdate> CRateUpdater::PrepareQuietUpdate() {
  auto update = std::make_unique<QuietUpdate>();
  update->source = ConfiguredSource();
  update->request = MakeRequest(update->source);
  update->finish = ListFinish(update->source);
  m_bQuietCancelled = false;
  ResetEvent(m_hCancel);
  return update;
}

void CRateUpdater::RunQuietUpdate(QuietUpdate& update) {
  using Outcome = QuietOutcome;
  const std::u16string url = update.source.Destination();
  const HRESULT available = ProbeConnection(url.c_str(), TRUE);
  if (m_bQuietCancelled) return void(update.outcome = Outcome::Cancelled);
  // Anything but a connection that is up now: none is brought up.
  if (available != S_OK) return void(update.outcome = Outcome::NoConnection);
  NameProxy(update.request, update.proxyServer);
  update.request.watch = [this](std::uint64_t) { return !m_bQuietCancelled; };
  update.download = update.finish(AddressFetcher(update.request, m_bQuietCancelled));
  if (m_bQuietCancelled) {
    update.download = {};
    update.outcome = Outcome::Cancelled;
  } else {
    update.outcome = update.download.bytes.empty() ? Outcome::DownloadFailed : Outcome::Updated;
  }
}

void CRateUpdater::KeepQuietUpdate(QuietUpdate& update) {
  // Standard error is told here, on the user-interface thread, as for "Update".
  if (update.outcome == QuietOutcome::Updated || update.outcome == QuietOutcome::DownloadFailed) {
    TellFailures(update.download.failures);
  }
  if (update.outcome != QuietOutcome::Updated) return;
  if (!Store(g_appGlobals.currencyFilePath, update.download.bytes, true)) {
    update.outcome = QuietOutcome::StoreFailed;
    return;
  }
  if (!g_currencyTable.names().empty()) LoadCurrentFile();
}

void CRateUpdater::CancelQuietUpdate() {
  m_bQuietCancelled = true;
  SetEvent(m_hCancel);
}
