// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/http/ServerAddress.h"

#include <algorithm>

namespace platform {

namespace {

// Turns a typed server name into a host and port, or refuses it whole. ParseServerName first
// splits the text by its brackets and colons, then checks every character of the host, and only
// then narrows it to bytes. The port is read last and replaces the default. Authority goes the
// other way and puts the brackets back.
bool IsNameChar(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'-' || c == u'.' || c == u'_';
}

bool IsIpv6Char(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F') ||
         c == u':' || c == u'.';
}

// Keeps the low byte of each character, so it is called only after the host has passed the ASCII
// checks.
std::string Narrow(std::u16string_view ascii) { return std::string(ascii.begin(), ascii.end()); }

std::optional<std::uint16_t> ParsePort(std::u16string_view digits) {
  // Five digits at most keep the sum within 99999, so it cannot overflow; "00080" gives 80, while
  // "000080" is refused for its length.
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  unsigned value = 0;
  for (char16_t c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - u'0');
  }
  if (value == 0 || value > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

}  // namespace

std::string ServerAddress::Authority() const {
  return (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

std::optional<ServerAddress> ParseServerName(std::u16string_view name, std::uint16_t defaultPort) {
  ServerAddress address;
  address.port = defaultPort;
  std::u16string_view host = name;
  std::u16string_view port;
  bool hasPort = false;

  if (!name.empty() && name.front() == u'[') {
    const auto close = name.find(u']');
    if (close == std::u16string_view::npos) return std::nullopt;
    // For "[::1]:80" close is 4, so the host is the 3 characters "::1" and rest is ":80". "[]"
    // gives an empty host, refused below.
    host = name.substr(1, close - 1);
    const std::u16string_view rest = name.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != u':') return std::nullopt;
      port = rest.substr(1);
      // Set even when nothing follows the colon, so that "name:" or "[::1]:" is refused rather
      // than given the default port.
      hasPort = true;
    }
    address.ipv6 = true;
  } else {
    const auto colons = std::count(name.begin(), name.end(), u':');
    if (colons == 1) {
      const auto colon = name.find(u':');
      host = name.substr(0, colon);
      port = name.substr(colon + 1);
      hasPort = true;
    } else if (colons > 1) {
      // Two or more colons without brackets mean a bare IPv6 address: the whole name stays the
      // host.
      address.ipv6 = true;
    }
  }

  // all_of is true for an empty range, so an empty host must be caught here.
  if (host.empty()) return std::nullopt;
  const auto valid = address.ipv6 ? IsIpv6Char : IsNameChar;
  if (!std::all_of(host.begin(), host.end(), valid)) return std::nullopt;
  if (address.ipv6 && host.find(u':') == std::u16string_view::npos) return std::nullopt;
  if (hasPort) {
    const auto parsed = ParsePort(port);
    if (!parsed) return std::nullopt;
    address.port = *parsed;
  }
  // ParsePort never yields 0, so this catches a zero default that no port in the name replaced.
  if (address.port == 0) return std::nullopt;
  address.host = Narrow(host);
  return address;
}

}  // namespace platform
