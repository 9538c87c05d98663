// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/connection/DestinationUrl.h"

#include "platform/connection/HostPort.h"

namespace platform {
namespace {

// Turns a UTF-16 URL into a host and port: it narrows the text to ASCII, checks the scheme and
// hands the authority to ParseAuthority. Path, query and fragment are dropped, so URLs that differ
// only there give equal results.
bool IsSchemeChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

}  // namespace

std::optional<DestinationHost> ParseDestinationUrl(std::u16string_view url) {
  std::string text;
  text.reserve(url.size());
  for (char16_t c : url) {
    // Refusing everything outside 0x21..0x7E here is what makes the narrowing cast below lossless.
    if (c <= 0x20 || c >= 0x7F) return std::nullopt;
    text.push_back(static_cast<char>(c));
  }
  const auto separator = text.find("://");
  if (separator == std::string::npos || separator == 0) return std::nullopt;
  const std::string_view scheme = std::string_view(text).substr(0, separator);
  for (char c : scheme) {
    if (!IsSchemeChar(c)) return std::nullopt;
  }
  std::string_view authority = std::string_view(text).substr(separator + 3);
  authority = authority.substr(0, authority.find_first_of("/?#"));

  const std::optional<HostPort> hostPort = ParseAuthority(authority);
  if (!hostPort) return std::nullopt;
  const std::uint16_t defaultPort = EqualsIgnoringCase(scheme, "https") ? 443 : 80;
  return DestinationHost{hostPort->host, hostPort->port.value_or(defaultPort)};
}

}  // namespace platform
