// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackHttpServer.h"
#include "support/TestAuthority.h"

namespace testing_support {

// An HTTPS server on 127.0.0.1: TLS with the given certificate in front of a
// LoopbackHttpServer, to which it relays each connection's plain bytes. The
// script and the recorded requests are those of that server (Http()).
// Each connection is relayed on a thread of its own, so that a client may
// hold several at once.
class LoopbackTlsServer {
 public:
  explicit LoopbackTlsServer(const TlsIdentity& identity);
  ~LoopbackTlsServer();
  LoopbackTlsServer(const LoopbackTlsServer&) = delete;
  LoopbackTlsServer& operator=(const LoopbackTlsServer&) = delete;

  LoopbackHttpServer& Http() { return http_; }
  std::uint16_t port() const { return listener_.port(); }
  // "127.0.0.1:port".
  std::string Authority() const;
  // The connections accepted so far, each one TLS handshake or attempt.
  std::size_t Connections() const;
  // From now on, each connection waits this long before its handshake.
  void DelayHandshakes(std::chrono::milliseconds delay) { handshakeDelay_ = delay; }

  // Closes the listener and the connection being served, joins the thread,
  // then stops the plain server. Idempotent.
  void Stop();

 private:
  struct Context;
  void Serve();
  void Relay(int client);

  LoopbackHttpServer http_;
  std::unique_ptr<Context> context_;
  WakePipe wake_;
  LoopbackListener listener_{16};
  std::atomic<std::size_t> connections_{0};
  std::atomic<std::chrono::milliseconds> handshakeDelay_{std::chrono::milliseconds(0)};
  std::vector<std::thread> relays_;
  std::thread thread_;
};

}  // namespace testing_support
