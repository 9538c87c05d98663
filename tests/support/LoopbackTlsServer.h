// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "support/LoopbackHttpServer.h"
#include "support/TestAuthority.h"

namespace testing_support {

// An HTTPS server on 127.0.0.1: TLS with the given certificate in front of a
// LoopbackHttpServer, to which it relays each connection's plain bytes. The
// script and the recorded requests are those of that server (Http()).
// Connections are served one at a time, as the plain server serves them.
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
  std::thread thread_;
};

}  // namespace testing_support
