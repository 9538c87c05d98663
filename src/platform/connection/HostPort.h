// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The host and port of a URL's authority ("user@host:port", "[::1]:8080").
struct HostPort {
  std::string host;  // lowercase; an IPv6 literal without its brackets
  std::optional<std::uint16_t> port;
};

// Reads an authority; nullopt unless it holds a plain host name (letters,
// digits, '-', '_', '.'), an IPv4 address or a bracketed IPv6 literal, and
// at most a port of 1..65535. Any user information before '@' is skipped.
std::optional<HostPort> ParseAuthority(std::string_view authority);

// ASCII comparison that ignores the case of letters.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// "host" or "host:port", with an IPv6 literal in brackets again.
std::string FormatHostPort(const HostPort& hostPort);

}  // namespace platform
