// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/connection/NetlinkWatch.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace platform {

NetlinkWatch::NetlinkWatch(std::function<void()> onChange) : onChange_(std::move(onChange)) {
  netlink_ = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
  stop_ = eventfd(0, EFD_CLOEXEC);
  sockaddr_nl address{};
  address.nl_family = AF_NETLINK;
  address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE;
  if (netlink_ < 0 || stop_ < 0 || bind(netlink_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    return;
  }
  // Without a thread Watching() stays false; statuses are then only taken
  // at each request.
  [[maybe_unused]] const bool started = thread_.Start([this] { Run(); });
}

NetlinkWatch::~NetlinkWatch() {
  if (thread_.Joinable()) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(stop_, &one, sizeof one);
    thread_.Join();
  }
  if (netlink_ >= 0) close(netlink_);
  if (stop_ >= 0) close(stop_);
}

void NetlinkWatch::Run() {
  // The kernel announces a deleted route before it takes the route out of
  // its table, so a look taken at once may still find it. Once the messages
  // have been quiet for this long, one more look sees the settled table.
  constexpr int kSettleMs = 100;
  int timeout = -1;
  pollfd watched[2] = {{netlink_, POLLIN, 0}, {stop_, POLLIN, 0}};
  for (;;) {
    const int ready = poll(watched, 2, timeout);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (ready == 0) {
      timeout = -1;
      onChange_();
      continue;
    }
    if (watched[1].revents != 0) return;
    if (watched[0].revents & POLLNVAL) return;
    // Every message of the subscribed groups is a change; their content does
    // not matter, so drain them all and look at the routes once. An overrun
    // shows as POLLERR and reads as ENOBUFS: changes were lost, which is a
    // change too.
    char buffer[8192];
    bool changed = false;
    for (;;) {
      const ssize_t got = recv(netlink_, buffer, sizeof buffer, 0);
      if (got > 0 || (got < 0 && errno == ENOBUFS)) {
        changed = true;
        continue;
      }
      if (got < 0 && errno == EINTR) continue;
      break;
    }
    if (!changed) {
      if (watched[0].revents & POLLERR) return;  // an error that reading does not clear
      continue;
    }
    onChange_();
    timeout = kSettleMs;
  }
}

}  // namespace platform
