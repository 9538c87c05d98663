// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Where a connection goes: a host name, IPv4 address or IPv6 address, and a port.
struct ServerAddress {
  std::string host;  // without brackets
  std::uint16_t port = 0;
  bool ipv6 = false;

  // "host:port", with the IPv6 address in brackets, as a URL names it.
  std::string Authority() const;
};

// Reads a server name as the update host setting gives it: "name", "name:port",
// "a.b.c.d", "[v6]" or "[v6]:port" (a bare IPv6 address has no port). The
// port in the name wins over `defaultPort`. Nothing else is accepted, so the
// name can never add a path, credentials or a second host to the URL.
std::optional<ServerAddress> ParseServerName(std::u16string_view name, std::uint16_t defaultPort);

}  // namespace platform
