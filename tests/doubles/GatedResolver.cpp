// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/GatedResolver.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <condition_variable>
#include <cstring>
#include <mutex>

namespace doubles {

// Answers each name lookup with one fixed list of addresses and holds lookups back while the gate
// is shut. The resolver function shares this state with the GatedResolver, so a blocked lookup can
// outlive the object. Open is the only change of the gate after construction; it never shuts
// again.
struct GatedResolver::Shared {
  std::mutex lock;
  std::condition_variable changed;
  std::vector<platform::HostAddress> answer;
  bool open = true;
  std::size_t lookups = 0;
};

GatedResolver::GatedResolver(std::vector<platform::HostAddress> answer, bool open)
    : shared_(std::make_shared<Shared>()) {
  shared_->answer = std::move(answer);
  shared_->open = open;
}

GatedResolver::~GatedResolver() { Open(); }

platform::HostResolver GatedResolver::Resolver() const {
  return [shared = shared_](const std::string&, std::uint16_t) {
    std::unique_lock guard(shared->lock);
    // Counted before the wait, so WaitForLookups can notice a lookup that is still blocked.
    ++shared->lookups;
    // Bounded, so that a test that forgets to open never hangs a thread.
    shared->changed.wait_for(guard, std::chrono::seconds(60), [&] { return shared->open; });
    return shared->answer;
  };
}

void GatedResolver::Open() {
  {
    // The flag changes under the lock; otherwise a lookup between its check and its sleep could
    // miss the notification.
    std::lock_guard guard(shared_->lock);
    shared_->open = true;
  }
  shared_->changed.notify_all();
}

std::size_t GatedResolver::Lookups() const {
  std::lock_guard guard(shared_->lock);
  return shared_->lookups;
}

bool GatedResolver::WaitForLookups(std::size_t count, std::chrono::milliseconds bound) const {
  return testing_support::WaitUntil([&] { return Lookups() >= count; }, bound);
}

platform::HostAddress GatedResolver::Ipv4(const char* dotted, std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  inet_pton(AF_INET, dotted, &address.sin_addr);
  platform::HostAddress host;
  std::memcpy(&host.storage, &address, sizeof address);
  host.length = sizeof address;
  return host;
}

}  // namespace doubles
