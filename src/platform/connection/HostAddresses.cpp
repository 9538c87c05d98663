// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/connection/HostAddresses.h"

#include <netdb.h>
#include <unistd.h>

#include <cstring>
#include <string_view>

#include "platform/connection/HostPort.h"

namespace platform {

namespace {

// Finds the socket addresses of a host and asks the kernel whether it has a route to one. Names
// and literals go through the same getaddrinfo call and differ only in its flags, while loopback
// names are built from fixed literals. A failed lookup comes back as an empty list, so an unknown
// name and a resolver error look the same to callers.
std::vector<HostAddress> Lookup(const std::string& host, std::uint16_t port, int flags) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Naming one socket type keeps getaddrinfo from listing the same address once per type.
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_flags = AI_NUMERICSERV | flags;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0) return {};

  std::vector<HostAddress> addresses;
  for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
    if (entry->ai_addr == nullptr || entry->ai_addrlen > sizeof(sockaddr_storage)) continue;
    HostAddress address;
    std::memcpy(&address.storage, entry->ai_addr, entry->ai_addrlen);
    address.length = entry->ai_addrlen;
    addresses.push_back(address);
  }
  freeaddrinfo(found);
  return addresses;
}

}  // namespace

std::vector<HostAddress> ResolveHost(const std::string& host, std::uint16_t port) { return Lookup(host, port, 0); }

std::optional<HostAddress> NumericAddress(const std::string& host, std::uint16_t port) {
  // AI_NUMERICHOST makes getaddrinfo fail on anything but a literal instead of querying for it, so
  // callers may hold a lock here.
  std::vector<HostAddress> addresses = Lookup(host, port, AI_NUMERICHOST);
  if (addresses.empty()) return std::nullopt;
  return addresses.front();
}

bool IsLoopbackName(std::string_view host) {
  if (host.ends_with('.')) host.remove_suffix(1);
  constexpr std::string_view kName = "localhost";
  if (host.size() < kName.size() || !EqualsIgnoringCase(host.substr(host.size() - kName.size()), kName)) return false;
  // The suffix must be the whole name or follow a dot that has something before it: "a.localhost"
  // passes, "mylocalhost" and ".localhost" do not.
  return host.size() == kName.size() || (host.size() > kName.size() + 1 && host[host.size() - kName.size() - 1] == '.');
}

std::vector<HostAddress> LoopbackNameAddresses(const std::string& host, std::uint16_t port) {
  if (!IsLoopbackName(host)) return {};
  std::vector<HostAddress> addresses;
  for (const char* literal : kLoopbackLiterals) {
    if (const auto address = NumericAddress(literal, port)) addresses.push_back(*address);
  }
  return addresses;
}

bool KernelHasRoute(const HostAddress& address) {
  const int fd = socket(address.storage.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  // An address family that the kernel does not support fails here and counts as having no route.
  if (fd < 0) return false;
  const bool routed = connect(fd, reinterpret_cast<const sockaddr*>(&address.storage), address.length) == 0;
  close(fd);
  return routed;
}

}  // namespace platform
