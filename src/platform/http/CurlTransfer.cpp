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
using MultiHandle = std::unique_ptr<CURLM, MultiCleanup>;

// How often a watched transfer asks its watch while nothing arrives.
constexpr int kWatchIntervalMs = 50;

// curl_global_init is not safe to race with other threads' first use.
void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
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

// curl_easy_perform, but asking the watch (if any) and the deadline between
// the waits for the socket: libcurl's own progress callback comes only
// about once a second while nothing arrives, too late for a user who
// cancels.
CURLcode PerformWatched(CURL* easy, const TransferLimits& limits, const TransferWatch& watch, const BodySink& sink) {
  MultiHandle multi(curl_multi_init());
  const auto started = std::chrono::steady_clock::now();
  if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_OUT_OF_MEMORY;
  CURLcode result = CURLE_ABORTED_BY_CALLBACK;
  for (int running = 1;;) {
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
      result = CURLE_RECV_ERROR;
      break;
    }
    if (running == 0) {
      int queued = 0;
      const CURLMsg* done = curl_multi_info_read(multi.get(), &queued);
      result = done != nullptr && done->msg == CURLMSG_DONE ? done->data.result : CURLE_RECV_ERROR;
      break;
    }
    if (PastDeadline(easy, started, limits.deadline)) {
      result = CURLE_OPERATION_TIMEDOUT;
      break;
    }
    if (watch && !watch(sink.received)) break;
    if (curl_multi_poll(multi.get(), nullptr, 0, kWatchIntervalMs, nullptr) != CURLM_OK) {
      result = CURLE_RECV_ERROR;
      break;
    }
  }
  curl_multi_remove_handle(multi.get(), easy);
  return result;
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

}  // namespace

bool PerformGet(const GetRequest& request, std::deque<std::string>& body, std::string& failure) {
  failure.clear();
  body.clear();
  InitialiseCurlOnce();
  EasyHandle easy(curl_easy_init());
  if (!easy) {
    failure = "libcurl could not start a transfer";
    return false;
  }

  // The request carries a User-Agent and nothing else of ours: libcurl's own
  // Accept goes, and so does the Proxy-Connection it adds for a proxy. The
  // Host header stays; HTTP/1.1 requires it.
  HeaderList headers = AppendItem(HeaderList(), "Accept:");
  if (headers) headers = AppendItem(std::move(headers), "Proxy-Connection:");
  if (!headers) {
    failure = "out of memory";
    return false;
  }

  BodySink sink{&body, 0, request.limits.maxBodyBytes};
  char detail[CURL_ERROR_SIZE] = {};
  StallWatch stall{request.limits.stallTimeout};
  CURL* h = easy.get();
  bool configured =
      curl_easy_setopt(h, CURLOPT_URL, request.url.c_str()) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, request.url.starts_with("https://") ? "https" : "http") == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_HTTPGET, 1L) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_USERAGENT, request.userAgent.c_str()) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get()) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.limits.connectTimeout.count())) ==
          CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &CheckProgress) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_XFERINFODATA, &stall) == CURLE_OK &&
      // Refuses an announced oversize body before a byte of it is read; the
      // sink catches one that comes without a length.
      curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.limits.maxBodyBytes)) ==
          CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &TakePiece) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_ERRORBUFFER, detail) == CURLE_OK;
  // Verification stays at libcurl's default (on); only what is trusted changes.
  if (configured && !request.caFile.empty()) {
    configured = curl_easy_setopt(h, CURLOPT_CAINFO, request.caFile.c_str()) == CURLE_OK &&
                 curl_easy_setopt(h, CURLOPT_CAPATH, nullptr) == CURLE_OK;
  }
  HeaderList known;
  if (configured && !request.knownAddresses.empty()) {
    known = AppendItem(HeaderList(), request.knownAddresses.c_str());
    configured = known && curl_easy_setopt(h, CURLOPT_RESOLVE, known.get()) == CURLE_OK;
  }
  if (configured && request.proxy) {
    configured = curl_easy_setopt(h, CURLOPT_PROXY, request.proxy->c_str()) == CURLE_OK &&
                 curl_easy_setopt(h, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP)) == CURLE_OK &&
                 // A proxy named without a port listens on 80, not libcurl's 1080.
                 curl_easy_setopt(h, CURLOPT_PROXYPORT, 80L) == CURLE_OK &&
                 // A named proxy is used for every host, whatever no_proxy says.
                 curl_easy_setopt(h, CURLOPT_NOPROXY, "") == CURLE_OK;
  }
  if (!configured) {
    failure = "libcurl refused the request's settings";
    return false;
  }
  const CURLcode result = PerformWatched(h, request.limits, request.watch, sink);
  long status = 0;
  if (result == CURLE_OK && curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status >= 200 &&
      status < 300) {
    return true;
  }
  // An error page is no body of the object asked for, whatever it holds.
  failure = result == CURLE_OK ? "the server answered with status " + std::to_string(status)
                               : FailureOf(result, detail, request, sink, stall);
  body.clear();
  return false;
}

}  // namespace platform
