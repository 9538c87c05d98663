// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "platform/threads/Thread.h"

namespace platform {

// Calls `onChange` on its own thread after the kernel announces a change of
// a network link, an address or a route, and once more when the
// announcements have settled. Without netlink (a restricted sandbox) it
// watches nothing and says so through Watching().
class NetlinkWatch {
 public:
  explicit NetlinkWatch(std::function<void()> onChange);
  ~NetlinkWatch();
  NetlinkWatch(const NetlinkWatch&) = delete;
  NetlinkWatch& operator=(const NetlinkWatch&) = delete;

  bool Watching() const { return thread_.Joinable(); }

 private:
  void Run();

  std::function<void()> onChange_;
  int netlink_ = -1;
  int stop_ = -1;  // an eventfd that ends Run
  Thread thread_;
};

}  // namespace platform
