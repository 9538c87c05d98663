// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The downloads of one batch through the HTTP client module. The module is
// loaded when the first request of a session needs it, stays while any
// session is open, and is unloaded once the last one closes, with the memory
// that libcurl and its libraries took given back (UnloadModule).

#include <mutex>
#include <vector>

#include "platform/http/CurlTransfer.h"

namespace platform {

class HttpSession {
 public:
  HttpSession() = default;
  ~HttpSession();
  HttpSession(const HttpSession&) = delete;
  HttpSession& operator=(const HttpSession&) = delete;

  // PerformGets over this session's connections, the module loaded first.
  // Without a usable module every request fails with the reason, which
  // standard error is told too, and the next call tries again. One batch at a
  // time: a second caller waits for the first.
  void PerformGets(const std::vector<const GetRequest*>& requests, std::vector<GetOutcome>& outcomes);

 private:
  std::mutex mutex_;
  bool usesModule_ = false;
  TransferSession* session_ = nullptr;
};

}  // namespace platform
