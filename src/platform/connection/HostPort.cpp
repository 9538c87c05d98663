// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/connection/HostPort.h"

namespace platform {
namespace {

// Splits a URL's authority into a host and an optional port, and writes such a pair back as text.
// Parsing drops user information, takes either the bracketed or the plain form, checks each host
// character against the set for that form, and lowercases the host so that results can be compared
// with ==. Case handling is plain ASCII and does not depend on the locale.
constexpr std::size_t kMaxHostLength = 253;

bool IsHostChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

bool IsIpv6Char(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
}

std::optional<std::uint16_t> ParsePort(std::string_view digits) {
  // Five digits give at most 99999, so the sum cannot overflow. Leading zeros count as digits:
  // "00080" is port 80, "000080" is refused.
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (value == 0 || value > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowercase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Lower(c);
  return out;
}

}  // namespace

std::optional<HostPort> ParseAuthority(std::string_view authority) {
  // The last '@' ends the user information, so "a@b@host" yields "host".
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
    authority.remove_prefix(at + 1);
  }
  std::string_view host;
  std::string_view rest;
  if (!authority.empty() && authority.front() == '[') {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = authority.substr(1, close - 1);
    rest = authority.substr(close + 1);
    // A colon is required, so an IPv4 address in brackets is refused.
    if (host.find(':') == std::string_view::npos) return std::nullopt;
    for (char c : host) {
      if (!IsIpv6Char(c)) return std::nullopt;
    }
  } else {
    // The plain form ends at the first colon. An unbracketed "::1" therefore leaves an empty host
    // and is refused below.
    const auto colon = authority.find(':');
    host = authority.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view() : authority.substr(colon);
    for (char c : host) {
      if (!IsHostChar(c)) return std::nullopt;
    }
  }
  if (host.empty() || host.size() > kMaxHostLength) return std::nullopt;

  HostPort result{Lowercase(host), std::nullopt};
  if (!rest.empty()) {
    // Catches text between the closing bracket and the port, as in "[::1]x". A bare "host:" passes
    // this test but fails in ParsePort, which wants at least one digit.
    if (rest.front() != ':') return std::nullopt;
    result.port = ParsePort(rest.substr(1));
    if (!result.port) return std::nullopt;
  }
  return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::string FormatHostPort(const HostPort& hostPort) {
  // ParseAuthority lets a colon into a host only from the bracketed form, so finding one is enough
  // to know that the brackets must return.
  const bool literal = hostPort.host.find(':') != std::string::npos;  // an IPv6 address
  std::string text;
  if (literal) text.push_back('[');
  text.append(hostPort.host);
  if (literal) text.push_back(']');
  if (hostPort.port) text.append(":").append(std::to_string(*hostPort.port));
  return text;
}

}  // namespace platform
