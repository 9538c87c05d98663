// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <netinet/in.h>

#include <cstdint>

namespace testing_support {

// 127.0.0.1 at `port`.
sockaddr_in LoopbackAddress(std::uint16_t port);

// Sends each write of the connection `fd` at once. A reply written in pieces
// (its head, then its body) would otherwise hold back all but the first
// until the peer acknowledges it, which on a kept-alive connection waits out
// the peer's delayed acknowledgement (40 ms) at every request.
void SendWithoutDelay(int fd);

// A TCP socket listening on 127.0.0.1 at a port the kernel picks, for the
// life of the object or until Close(); throws when none can be had.
// `preferredPort`, when not 0, is taken again if it is free: a caller that
// makes thousands of short-lived servers (a fuzzer) keeps to one port, so that
// the connections its servers close first, each waiting out TIME_WAIT on the
// server's port, do not use up the machine's ephemeral ports.
class LoopbackListener {
 public:
  explicit LoopbackListener(int backlog, std::uint16_t preferredPort = 0);
  ~LoopbackListener() { Close(); }
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  int fd() const { return fd_; }
  std::uint16_t port() const { return port_; }
  // Idempotent.
  void Close();

 private:
  int fd_ = -1;
  std::uint16_t port_ = 0;
};

// What wakes a server's thread: once Wake() has run, fd() stays readable, so
// every wait that polls it ends, now and later.
class WakePipe {
 public:
  WakePipe();
  ~WakePipe();
  WakePipe(const WakePipe&) = delete;
  WakePipe& operator=(const WakePipe&) = delete;

  int fd() const { return read_; }
  void Wake() const;

 private:
  int read_ = -1;
  int write_ = -1;
};

}  // namespace testing_support
