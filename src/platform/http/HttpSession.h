// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The downloads of one batch through the HTTP client module. The module is
// loaded when the first request of a session needs it, stays while any
// session is open and for a grace period after the last one closes
// (PlatformServices::httpModuleGrace), and is then unloaded, with the memory
// that libcurl and its libraries took given back (UnloadModule). A session
// opened within the grace takes over the connections, TLS sessions and
// certificate store that the last one left.

#include <mutex>
#include <vector>

#include "platform/http/CurlTransfer.h"

namespace platform {

struct HttpModuleEntry;  // CurlModule.h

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
  const HttpModuleEntry* entry_ = nullptr;  // once the module is joined
  TransferSession* session_ = nullptr;
};

}  // namespace platform
