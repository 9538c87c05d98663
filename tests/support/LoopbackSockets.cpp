// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LoopbackSockets.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace testing_support {

// Sets up the loopback sockets and the pipe that test servers poll side by side. A listener is
// bound and listening once its constructor returns, so clients can connect before any thread
// accepts. Waking the pipe writes a byte that makes its read end readable, which ends a poll that
// would otherwise wait without limit.
sockaddr_in LoopbackAddress(std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

void SendWithoutDelay(int fd) {
  const int on = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

namespace {

bool Bind(int fd, std::uint16_t port) {
  const sockaddr_in address = LoopbackAddress(port);
  return ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

}  // namespace

LoopbackListener::LoopbackListener(int backlog, std::uint16_t preferredPort) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Without SO_REUSEADDR, connections still in TIME_WAIT on the preferred port would make bind
  // fail.
  if (fd_ >= 0 && preferredPort != 0) {
    const int on = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  }
  // A preferred port that is taken falls back to port 0, where the kernel picks.
  const bool bound = fd_ >= 0 && ((preferredPort != 0 && Bind(fd_, preferredPort)) || Bind(fd_, 0));
  sockaddr_in address{};
  socklen_t length = sizeof address;
  if (!bound || ::listen(fd_, backlog) != 0 ||
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // The destructor does not run when a constructor throws, so the descriptor is closed here.
    Close();
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
}

void LoopbackListener::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

WakePipe::WakePipe() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  read_ = ends[0];
  write_ = ends[1];
}

WakePipe::~WakePipe() {
  ::close(read_);
  ::close(write_);
}

void WakePipe::Wake() const {
  const char wake = 'w';
  while (::write(write_, &wake, 1) < 0 && errno == EINTR) {
  }
}

}  // namespace testing_support
