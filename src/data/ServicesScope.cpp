// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ServicesScope.h"

#include <cassert>
#include <utility>

#include "data/ProcessData.h"

// Chains nested scopes through previous_: each publishes its own services_ and later restores the
// pointer it displaced, so null there marks the outermost one.
ServicesScope::ServicesScope(platform::PlatformServices services)
    : services_(std::move(services)),
      previous_(platform::detail::g_installedServices.exchange(&services_, std::memory_order_acq_rel)) {
  if (previous_ == nullptr) ResetProcessData();
}

ServicesScope::~ServicesScope() {
  // The exchange stays outside the assert, which NDEBUG removes.
  [[maybe_unused]] const platform::PlatformServices* ended =
      platform::detail::g_installedServices.exchange(previous_, std::memory_order_acq_rel);
  assert(ended == &services_ && "service scopes end in the reverse order of their beginning");
  if (previous_ == nullptr) ResetProcessData();
}
