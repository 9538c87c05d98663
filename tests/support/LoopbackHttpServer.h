// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "support/LoopbackSockets.h"

namespace testing_support {

// What the server does with one connection, in order: read the request, wait
// `delayBeforeReply`, then answer as `ending` says.
struct ScriptedReply {
  enum class Ending {
    Complete,      // status line, headers, the whole body, then close
    NeverAnswer,   // read the request, send nothing, hold the connection until the client goes
    CloseMidBody,  // announce the whole length, send `endBodyAfter` bytes (half when unset), close
    ResetMidBody,  // as CloseMidBody, but reset the connection (RST) instead of closing it
    CloseAtOnce,   // close without sending a byte
  };
  Ending ending = Ending::Complete;
  int status = 200;
  std::string reason = "OK";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // This many more bytes of 'x' after `body`, produced while sending, so that
  // a huge body costs the test no memory.
  std::uint64_t fillerBytes = 0;
  // Without a Content-Length the body ends where the connection closes.
  bool announceLength = true;
  // The body in HTTP/1.1 chunked transfer coding, one chunk a piece, instead
  // of a Content-Length.
  bool chunked = false;
  std::optional<std::uint64_t> endBodyAfter;
  // Sent as it stands instead of the status line and headers (for a reply
  // that is no HTTP, or has a broken or oversize head); the body follows.
  std::optional<std::string> rawHead;
  // The body goes out in pieces cut at these offsets, with a pause between.
  std::vector<std::size_t> cutBodyAt;
  std::chrono::milliseconds pauseBetweenPieces{0};
  std::chrono::milliseconds delayBeforeReply{0};

  static ScriptedReply Ok(std::string body) {
    ScriptedReply reply;
    reply.body = std::move(body);
    return reply;
  }
};

// One request as the server read it.
struct RecordedRequest {
  std::string method;
  std::string target;
  std::string version;
  std::vector<std::pair<std::string, std::string>> headers;  // in the order sent

  // The value of the first header of that name (any case), if sent.
  std::optional<std::string> Header(std::string_view name) const;
};

// An HTTP/1.1 server on 127.0.0.1 at a port the kernel picks, answering from
// a script on its own thread. Each connection gets the reply for its target,
// else the next scripted reply (or the default one), and is closed after it
// (unless KeepConnectionsAlive); one that does not begin like
// an HTTP request gets it as soon as its first bytes are in. Every wait of the server ends
// when it is stopped, so destruction is prompt whatever the script said.
// Used as a proxy, it records the absolute-form target it was sent.
// `preferredPort` as for LoopbackListener.
class LoopbackHttpServer {
 public:
  explicit LoopbackHttpServer(std::uint16_t preferredPort = 0);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  std::uint16_t port() const { return listener_.port(); }
  // "127.0.0.1:port", the form the update host setting takes.
  std::string Authority() const;

  // Queues the reply for the next connection that finds no earlier one queued.
  void Enqueue(ScriptedReply reply);
  // The reply when the queue is empty; until set, "500 unscripted".
  void SetDefaultReply(ScriptedReply reply);
  // The reply to every request for `target`, before the queue is looked at:
  // requests that come at once get their own whatever their order.
  void SetReplyFor(const std::string& target, ScriptedReply reply);

  // From now on, a connection is served on a thread of its own and stays open
  // after a complete reply for the client's next request, as a server that
  // keeps connections alive does; the other endings still close it.
  void KeepConnectionsAlive();
  // The connections accepted so far.
  std::size_t Connections() const;

  std::vector<RecordedRequest> Requests() const;
  // Waits, at most `bound`, until `count` requests have been read.
  bool WaitForRequests(std::size_t count, std::chrono::milliseconds bound) const;

  // Closes the listener and every connection and joins the thread. Idempotent.
  void Stop();

 private:
  void Serve();
  void ServeConnection(int fd);
  // Answers one request read from `fd`; true when the connection stays open
  // for the next one.
  bool HandleRequest(int fd);
  ScriptedReply NextReply(const std::string& target);
  enum class Wait { Ready, TimedOut, Stopped };
  // Waits until fd is ready for `events`, the time runs out (-1: never) or the server stops.
  Wait WaitFor(int fd, short events, int timeoutMs = -1) const;
  bool SendAll(int fd, std::string_view bytes) const;
  bool Pause(std::chrono::milliseconds pause) const;

  WakePipe wake_;
  LoopbackListener listener_;
  mutable std::mutex mutex_;
  mutable std::condition_variable requestSeen_;
  std::deque<ScriptedReply> queue_;
  std::optional<ScriptedReply> defaultReply_;
  std::map<std::string, ScriptedReply> byTarget_;
  std::vector<RecordedRequest> requests_;
  bool keepAlive_ = false;
  std::size_t connections_ = 0;
  std::vector<std::thread> connectionThreads_;  // with keepAlive_
  std::thread thread_;
};

// A loopback port on which nothing listens: a connection to it is refused.
std::uint16_t UnusedLoopbackPort();

// A loopback listener whose accept queue is full and never drained: the
// kernel drops every further connection request, so a connect to it hangs
// until the client's own time-out, as with a dead host.
class UnansweredListener {
 public:
  UnansweredListener();
  ~UnansweredListener();
  UnansweredListener(const UnansweredListener&) = delete;
  UnansweredListener& operator=(const UnansweredListener&) = delete;

  std::string Authority() const;

 private:
  LoopbackListener listener_;
  std::vector<int> fillers_;
};

}  // namespace testing_support
