// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct HostAddress {
  sockaddr_storage storage{};
  socklen_t length = 0;
};

// Turns a host name or address literal into its addresses; empty when the
// name does not resolve. May block for as long as name resolution takes, so
// it never runs on the caller's thread of a connection request.
using HostResolver = std::function<std::vector<HostAddress>(const std::string& host, std::uint16_t port)>;

// The system's resolver (getaddrinfo).
std::vector<HostAddress> ResolveHost(const std::string& host, std::uint16_t port);

// The address an IPv4 or IPv6 literal names, found without any lookup;
// nullopt for a host name.
std::optional<HostAddress> NumericAddress(const std::string& host, std::uint16_t port);

// "localhost" and names under ".localhost", in any case, with or without a
// final dot: names that never leave the machine (RFC 6761), whatever the
// hosts file says or lacks. The connection manager and the HTTP client both
// take them as the loopback addresses, so that they agree on them.
bool IsLoopbackName(std::string_view host);

// The addresses of a loopback name, in this order.
inline constexpr const char* kLoopbackLiterals[] = {"127.0.0.1", "::1"};

// kLoopbackLiterals as addresses for a loopback name; empty for any other.
std::vector<HostAddress> LoopbackNameAddresses(const std::string& host, std::uint16_t port);

// True when the kernel has a route to the address: a UDP socket is connected
// to it, which picks a route and sends nothing.
bool KernelHasRoute(const HostAddress& address);

}  // namespace platform
