// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/connection/HostAddresses.h"
#include "support/BoundedWait.h"

namespace doubles {

// A name resolver for the real connection manager: every lookup answers
// with the same addresses (none: the name does not resolve), and while the
// gate is shut a lookup blocks, as a slow name server would. Destruction
// opens the gate.
class GatedResolver {
 public:
  explicit GatedResolver(std::vector<platform::HostAddress> answer, bool open = true);
  ~GatedResolver();
  GatedResolver(const GatedResolver&) = delete;
  GatedResolver& operator=(const GatedResolver&) = delete;

  // The function to hand to LinuxConnectionManager.
  platform::HostResolver Resolver() const;
  void Open();
  std::size_t Lookups() const;
  bool WaitForLookups(std::size_t count, std::chrono::milliseconds bound = testing_support::kWaitBound) const;

  static platform::HostAddress Ipv4(const char* dotted, std::uint16_t port = 80);

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;  // also held by lookups still blocked
};

}  // namespace doubles
