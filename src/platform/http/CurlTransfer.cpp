// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/http/CurlTransfer.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>

namespace platform {

namespace {

struct EasyCleanup {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListCleanup {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MultiCleanup {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
using EasyHandle = std::unique_ptr<CURL, EasyCleanup>;
using HeaderList = std::unique_ptr<curl_slist, ListCleanup>;
struct ShareCleanup {
  void operator()(CURLSH* share) const { curl_share_cleanup(share); }
};
using MultiHandle = std::unique_ptr<CURLM, MultiCleanup>;
using ShareHandle = std::unique_ptr<CURLSH, ShareCleanup>;

// How often a watched transfer asks its watch while nothing arrives.
constexpr int kWatchIntervalMs = 50;
// Connections to one host that a batch opens at most: an HTTP/2 server takes
// the whole batch over one of them.
constexpr long kConnectionsPerHost = 4;

// Guards the process-wide start and end of libcurl, which must not race with
// each other or with a handle being made.
std::mutex& GlobalMutex() {
  static std::mutex mutex;
  return mutex;
}

struct BodySink {
  std::deque<std::string>* pieces;
  std::uint64_t received = 0;
  std::uint64_t limit = 0;
  bool overLimit = false;
};

// libcurl's own low-speed check averages over several seconds, so a burst
// of bytes hides a stall that follows it; this watches for any new byte.
struct StallWatch {
  std::chrono::milliseconds limit;
  curl_off_t lastCount = -1;
  std::chrono::steady_clock::time_point lastChange{};
  bool stalled = false;
};

int CheckProgress(void* context, curl_off_t /*dlTotal*/, curl_off_t dlNow, curl_off_t /*ulTotal*/,
                  curl_off_t /*ulNow*/) {
  auto* watch = static_cast<StallWatch*>(context);
  const auto now = std::chrono::steady_clock::now();
  if (dlNow != watch->lastCount) {
    watch->lastCount = dlNow;
    watch->lastChange = now;
    return 0;
  }
  watch->stalled = now - watch->lastChange >= watch->limit;
  return watch->stalled ? 1 : 0;  // nonzero aborts the transfer
}

std::size_t TakePiece(char* data, std::size_t size, std::size_t count, void* context) {
  auto* sink = static_cast<BodySink*>(context);
  const std::size_t bytes = size * count;
  if (bytes > sink->limit - sink->received) {
    sink->overLimit = true;
    return 0;  // ends the transfer with a write error
  }
  sink->received += bytes;
  if (bytes > 0) sink->pieces->emplace_back(data, bytes);
  return bytes;
}

// Whether the transfer has run past its deadline, which counts from the
// request going out: the name, the connect and the TLS handshake before it
// have the connect limit of their own.
bool PastDeadline(CURL* easy, std::chrono::steady_clock::time_point started, std::chrono::milliseconds deadline) {
  curl_off_t untilRequest = 0;  // microseconds from the start; 0 until the request goes out
  if (curl_easy_getinfo(easy, CURLINFO_PRETRANSFER_TIME_T, &untilRequest) != CURLE_OK || untilRequest <= 0) {
    return false;
  }
  return std::chrono::steady_clock::now() - started > std::chrono::microseconds(untilRequest) + deadline;
}

HeaderList AppendItem(HeaderList list, const char* item) {
  curl_slist* grown = curl_slist_append(list.get(), item);
  if (grown == nullptr) return nullptr;
  (void)list.release();  // its items are the grown list's now
  return HeaderList(grown);
}

std::string Milliseconds(std::chrono::milliseconds limit) { return std::to_string(limit.count()) + " ms"; }

// Why a transfer that ended with `code` failed, in words.
std::string FailureOf(CURLcode code, const char* detail, const GetRequest& request, const BodySink& sink,
                      const StallWatch& stall) {
  if (sink.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
    return "the body is larger than " + std::to_string(request.limits.maxBodyBytes) + " bytes";
  }
  if (stall.stalled) return "nothing came for " + Milliseconds(request.limits.stallTimeout);
  if (code == CURLE_OPERATION_TIMEDOUT && *detail == '\0') {
    return "the transfer took longer than " + Milliseconds(request.limits.deadline);
  }
  if (code == CURLE_ABORTED_BY_CALLBACK) return "the transfer was cancelled";
  std::string words = curl_easy_strerror(code);
  if (*detail != '\0') words += std::string(": ") + detail;
  return words;
}

// One GET of a batch: its easy handle and what its callbacks write to.
struct Transfer {
  const GetRequest* request = nullptr;
  GetOutcome* outcome = nullptr;
  EasyHandle easy;
  HeaderList headers;
  HeaderList known;
  BodySink sink{};
  StallWatch stall{};
  char detail[CURL_ERROR_SIZE] = {};
  bool running = false;
};

// The request carries a User-Agent and nothing else of ours: libcurl's own
// Accept goes, and so does the Proxy-Connection it adds for a proxy. The Host
// header stays; HTTP/1.1 requires it. Null when libcurl takes no such
// request, and `failure` says why.
bool Configure(Transfer& transfer, CURLSH* share, std::string& failure) {
  const GetRequest& request = *transfer.request;
  transfer.easy.reset(curl_easy_init());
  if (!transfer.easy) {
    failure = "libcurl could not start a transfer";
    return false;
  }
  transfer.headers = AppendItem(HeaderList(), "Accept:");
  if (transfer.headers) transfer.headers = AppendItem(std::move(transfer.headers), "Proxy-Connection:");
  if (!transfer.headers) {
    failure = "out of memory";
    return false;
  }
  transfer.sink = BodySink{&transfer.outcome->body, 0, request.limits.maxBodyBytes};
  transfer.stall = StallWatch{request.limits.stallTimeout};
  CURL* h = transfer.easy.get();
  bool configured =
      curl_easy_setopt(h, CURLOPT_URL, request.url.c_str()) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, request.url.starts_with("https://") ? "https" : "http") == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_HTTPGET, 1L) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_USERAGENT, request.userAgent.c_str()) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_HTTPHEADER, transfer.headers.get()) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.limits.connectTimeout.count())) ==
          CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &CheckProgress) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer.stall) == CURLE_OK &&
      // Refuses an announced oversize body before a byte of it is read; the
      // sink catches one that comes without a length.
      curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.limits.maxBodyBytes)) ==
          CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &TakePiece) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer.sink) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_ERRORBUFFER, transfer.detail) == CURLE_OK &&
      // A request of the batch waits for the connection being made to learn
      // whether it carries several at once, instead of opening its own.
      curl_easy_setopt(h, CURLOPT_PIPEWAIT, 1L) == CURLE_OK && curl_easy_setopt(h, CURLOPT_SHARE, share) == CURLE_OK;
  // Verification stays at libcurl's default (on); only what is trusted changes.
  if (configured && !request.caFile.empty()) {
    configured = curl_easy_setopt(h, CURLOPT_CAINFO, request.caFile.c_str()) == CURLE_OK &&
                 curl_easy_setopt(h, CURLOPT_CAPATH, nullptr) == CURLE_OK;
  }
  if (configured && !request.knownAddresses.empty()) {
    transfer.known = AppendItem(HeaderList(), request.knownAddresses.c_str());
    configured = transfer.known && curl_easy_setopt(h, CURLOPT_RESOLVE, transfer.known.get()) == CURLE_OK;
  }
  if (configured && request.proxy) {
    configured = curl_easy_setopt(h, CURLOPT_PROXY, request.proxy->c_str()) == CURLE_OK &&
                 curl_easy_setopt(h, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP)) == CURLE_OK &&
                 // A proxy named without a port listens on 80, not libcurl's 1080.
                 curl_easy_setopt(h, CURLOPT_PROXYPORT, 80L) == CURLE_OK &&
                 // A named proxy is used for every host, whatever no_proxy says.
                 curl_easy_setopt(h, CURLOPT_NOPROXY, "") == CURLE_OK;
  }
  if (!configured) failure = "libcurl refused the request's settings";
  return configured;
}

// The outcome of a transfer that libcurl ended with `result`.
void Conclude(Transfer& transfer, CURLcode result) {
  GetOutcome& outcome = *transfer.outcome;
  long status = 0;
  if (result == CURLE_OK && curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status) == CURLE_OK &&
      status >= 200 && status < 300) {
    outcome.ok = true;
    return;
  }
  // An error page is no body of the object asked for, whatever it holds.
  outcome.failure = result == CURLE_OK
                        ? "the server answered with status " + std::to_string(status)
                        : FailureOf(result, transfer.detail, *transfer.request, transfer.sink, transfer.stall);
  outcome.body.clear();
}

}  // namespace

struct TransferSession {
  MultiHandle multi;
  ShareHandle share;
};

TransferSession* OpenTransferSession() {
  const std::lock_guard lock(GlobalMutex());
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
  auto session = std::make_unique<TransferSession>();
  session->multi.reset(curl_multi_init());
  session->share.reset(curl_share_init());
  // Used by one thread at a time, so the share needs no lock of its own.
  const bool ready =
      session->multi && session->share &&
      curl_share_setopt(session->share.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION) == CURLSHE_OK &&
      curl_share_setopt(session->share.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS) == CURLSHE_OK &&
      curl_multi_setopt(session->multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost) == CURLM_OK;
  if (!ready) {
    session.reset();
    curl_global_cleanup();
    return nullptr;
  }
  return session.release();
}

void CloseTransferSession(TransferSession* session) {
  if (session == nullptr) return;
  // The multi handle closes the connections it kept; the share goes after it.
  delete session;
  const std::lock_guard lock(GlobalMutex());
  curl_global_cleanup();
}

void PerformGets(TransferSession& session, const std::vector<const GetRequest*>& requests,
                 std::vector<GetOutcome>& outcomes) {
  outcomes.assign(requests.size(), GetOutcome{});
  std::vector<Transfer> transfers(requests.size());
  CURLM* multi = session.multi.get();
  const auto started = std::chrono::steady_clock::now();
  std::size_t running = 0;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    Transfer& transfer = transfers[i];
    transfer.request = requests[i];
    transfer.outcome = &outcomes[i];
    if (!Configure(transfer, session.share.get(), outcomes[i].failure)) continue;
    if (curl_multi_add_handle(multi, transfer.easy.get()) != CURLM_OK) {
      outcomes[i].failure = "out of memory";
      continue;
    }
    // The easy handle's private pointer finds its transfer when it is done.
    curl_easy_setopt(transfer.easy.get(), CURLOPT_PRIVATE, &transfer);
    transfer.running = true;
    ++running;
  }
  const auto end = [&](Transfer& transfer, CURLcode result) {
    curl_multi_remove_handle(multi, transfer.easy.get());
    transfer.running = false;
    --running;
    Conclude(transfer, result);
  };
  // curl_multi_perform, but asking the watches and the deadlines between the
  // waits for the sockets: libcurl's own progress callback comes only about
  // once a second while nothing arrives, too late for a user who cancels.
  while (running > 0) {
    int active = 0;
    if (curl_multi_perform(multi, &active) != CURLM_OK) {
      for (Transfer& transfer : transfers) {
        if (transfer.running) end(transfer, CURLE_RECV_ERROR);
      }
      break;
    }
    int queued = 0;
    while (const CURLMsg* done = curl_multi_info_read(multi, &queued)) {
      void* found = nullptr;
      if (done->msg != CURLMSG_DONE || curl_easy_getinfo(done->easy_handle, CURLINFO_PRIVATE, &found) != CURLE_OK) {
        continue;
      }
      auto* transfer = static_cast<Transfer*>(found);
      if (transfer->running) end(*transfer, done->data.result);
    }
    std::uint64_t received = 0;
    for (const Transfer& transfer : transfers) received += transfer.sink.received;
    for (Transfer& transfer : transfers) {
      if (!transfer.running) continue;
      if (PastDeadline(transfer.easy.get(), started, transfer.request->limits.deadline)) {
        end(transfer, CURLE_OPERATION_TIMEDOUT);
      } else if (transfer.request->watch && !transfer.request->watch(received)) {
        end(transfer, CURLE_ABORTED_BY_CALLBACK);
      }
    }
    if (running > 0 && curl_multi_poll(multi, nullptr, 0, kWatchIntervalMs, nullptr) != CURLM_OK) {
      for (Transfer& transfer : transfers) {
        if (transfer.running) end(transfer, CURLE_RECV_ERROR);
      }
    }
  }
}

}  // namespace platform
