// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "feed/RateHistory.h"
#include "platform/files/FileOperations.h"
#include "platform/http/Internet.h"
#include "platform/types/WinTypes.h"
#include "update/CInternetConnection.h"
#include "update/HistorySnapshots.h"
#include "update/ListDownload.h"
#include "update/RateSource.h"
#include "update/RateUpdateUi.h"

// The services the rate update uses besides the dialog. The defaults are the
// real ones; tests replace the pause (to count the waits without waiting),
// the limits (to fail fast) and the file operations (to fail a write).
// These belong to one updater and reach it through its constructor; the
// process-wide services that the update calls through free functions (the
// connection manager, the shell) come from the installed PlatformServices
// (data/ServicesScope.h).
struct RateUpdateServices {
  std::function<void(DWORD milliseconds)> pause;  // empty: the thread sleeps, woken by a cancel
  platform::TransferLimits limits{};
  platform::FileOperations* files = nullptr;  // null: the system's
};

// The rate update: brings up the connection, downloads the currency list,
// stores it as the current list, reloads the table and the lists, reports
// success and offers a newer program version; and with the same steps the
// rate history that "History" draws. The main dialog holds one as a
// member and is reached only through RateUpdateUi; the update is the
// connection itself, and the hooks below end its wait for that connection.
class CRateUpdater : public CInternetConnection {
 public:
  // `ui` must outlive the object.
  explicit CRateUpdater(RateUpdateUi& ui, RateUpdateServices services = {});
  ~CRateUpdater() override;

  // The "Update" command, run synchronously on the user-interface thread.
  // The connection wait and the download run through the dialog's
  // BlockingWait; a user who cancels either ends the command there, with
  // nothing stored and nothing said. True when a list was stored.
  bool UpdateRates();
  // The sources that the list stored by the last UpdateRates was made
  // without (their currencies kept from the list before); empty for a list
  // host's list.
  const std::vector<std::string>& UnusableSources() const { return m_unusableSources; }

  enum class FetchResult { Downloaded, Failed, Cancelled };
  // The "History" command's download: the reference rates of the last 90
  // days and the currency API's days for its weeks (HistorySnapshots.h),
  // fetched in one go with the steps, questions and messages of "Update",
  // read into `history` on the waiting thread and stored at `path` (a device
  // path) and beside it as "Update" stores its list. Downloaded even when
  // the store failed (which is said); Failed after
  // the message that says why.
  FetchResult FetchHistory(const std::u16string& path, std::optional<RateHistories>& history);

  // The history kept at `path` (ReadKeptHistory) with its kept weekly days
  // (WithKeptSnapshots), read by the waiting thread as a download is, so
  // that a disk that stalls leaves the window drawn and no read of a kept
  // file runs on the user-interface thread. None without a kept history.
  std::optional<RateHistories> ReadKept(const std::u16string& path);

  // Downloads addresses on the waiting thread, those of one command over the
  // same connections: the body of each, or why none came.
  struct Fetcher {
    // All at once; one outcome per address, in their order.
    std::function<std::vector<FetchedBody>(const std::vector<RateSource>&)> all;
    FetchedBody operator()(const RateSource& address) const { return all({address}).front(); }
  };
  // What a command's download became: the bytes to keep, empty when they are
  // not what was asked for, and why each address that was tried gave nothing
  // usable ("<address>: <reason>"), in the order they were tried.
  struct Downloaded {
    std::string bytes;
    std::vector<std::string> failures;
  };
  // The download of a command, on the waiting thread, from what `fetch` brings.
  using Finish = std::function<Downloaded(const Fetcher& fetch)>;

  // The automatic update, in three steps of one QuietUpdate. Prepare, on the
  // user-interface thread, takes the source and the request as "Update"
  // would. Run, on a thread of the caller's, fetches only over a connection
  // that is up already: it brings none up and asks nothing. Keep, back on
  // the user-interface thread, stores the list and reloads the table, and
  // says nothing on screen; the caller refills the lists. No other command
  // may use this object's connection from Prepare to the end of Run.
  enum class QuietOutcome { Updated, NoConnection, DownloadFailed, StoreFailed, Cancelled };
  struct QuietUpdate {
    RateSource source;
    ListRequest request;
    Finish finish;               // over the list shown when it was prepared
    std::u16string proxyServer;  // what request.proxyServer points into
    Downloaded download;         // Run's, its bytes empty when none came
    QuietOutcome outcome = QuietOutcome::Cancelled;
  };
  std::unique_ptr<QuietUpdate> PrepareQuietUpdate();
  void RunQuietUpdate(QuietUpdate& update);
  void KeepQuietUpdate(QuietUpdate& update);
  // From any thread: makes a Run end at once, as Cancelled.
  void CancelQuietUpdate();

 protected:
  // Each clears m_bConnecting, then does what the base does.
  HRESULT OnConnectionFailed() override;
  HRESULT OnConnected() override;
  HRESULT OnDisconnected() override;
  HRESULT OnWorkerExit() override;

  // 1 from the start of the connection worker to its first report; written
  // by both threads, polled by UpdateRates.
  std::atomic<BOOL> m_bConnecting{FALSE};

 private:
  using Keep = std::function<void(const std::string&)>;
  // The steps every download takes: the connection to `source` (with the
  // question), the wait cursor, the download made into its bytes by
  // `finish`, and `keep` of those bytes, all while the command's wait is
  // shown. Each step that fails says so and ends it; a cancel ends it
  // silently.
  void Fetch(const RateSource& source, const Finish& finish, const Keep& keep);
  std::string Download(const RateSource& source, const Finish& finish);
  // Where from and how, without the proxy (known after the last probe) and
  // the watch.
  ListRequest MakeRequest(const RateSource& source) const;
  // Names the proxy of the last probe in the request; `server` keeps its text.
  void NameProxy(ListRequest& request, std::u16string& server) const;
  // Replaces the file at `path` with the bytes; false when they were not
  // stored, with the reason on standard error and, unless `quiet`, "Failed to
  // store update." on screen.
  bool Store(const std::u16string& path, const std::string& bytes, bool quiet = false);
  // False when the connection did not come up (the message has been shown)
  // or the user cancelled.
  bool AwaitConnection(const std::u16string& url);
  // The probes and pauses that wait for the worker's connection, run off the
  // user-interface thread; the last probe's result, or a failure when cancelled.
  HRESULT PollConnection(const std::u16string& url, bool& timedOut);
  void ReloadAndReport(bool offerNewVersion);
  void Pause(DWORD milliseconds);
  void RunBlocking(platform::BlockingWait::Stage stage, const std::function<void()>& work);
  // True when the user cancelled after the command started its worker,
  // which is then stopped as the next StartConnecting would stop it.
  bool Abandoned();

  RateUpdateUi& m_ui;
  RateUpdateServices m_services;
  // The user cancelled the command that runs; with m_hCancel (manual reset)
  // signalled, which cuts the pauses and the probes short.
  std::atomic<bool> m_bCancelled{false};
  HANDLE m_hCancel;
  // The same for a RunQuietUpdate; it shares m_hCancel, which no command
  // uses while a Run goes on.
  std::atomic<bool> m_bQuietCancelled{false};
  // Written by UpdateRates's download on the waiting thread, read after it.
  std::vector<std::string> m_unusableSources;

  friend HookHandle<CRateUpdater>;
  HookHandle<CRateUpdater> m_hooks{*this};  // the last member: it goes first
};
