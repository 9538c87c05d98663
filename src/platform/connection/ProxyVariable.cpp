// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/connection/ProxyVariable.h"

#include <optional>
#include <string>

#include "platform/connection/HostPort.h"
#include "platform/sysinfo/Environment.h"

namespace platform {
namespace {

// The proxy record holds the server text in 256 characters with its zero.
constexpr std::size_t kMaxServerLength = 255;

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The size test comes first so that a text shorter than the prefix is turned away without
// comparing.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// An entry of no_proxy without its port and its leading "*." or ".".
std::string_view EntryHost(std::string_view entry) {
  if (entry.starts_with("*.")) entry.remove_prefix(2);
  if (entry.starts_with(".")) entry.remove_prefix(1);
  // A bracketed IPv6 entry loses its brackets and whatever follows them: "[::1]:80" becomes "::1".
  // Without a closing bracket it stays as it is and is compared literally.
  if (entry.starts_with("[")) {
    const auto close = entry.find(']');
    return close == std::string_view::npos ? entry : entry.substr(1, close - 1);
  }
  // At most one colon means a name with an optional port: "example.org:8080" becomes
  // "example.org". A bare "::1" has different first and last colons and is left whole, since its
  // colons belong to the address.
  if (entry.find(':') == entry.rfind(':')) entry = entry.substr(0, entry.find(':'));
  return entry;
}

std::optional<std::string> FirstSet(const char* lower, const char* upper) {
  if (auto value = EnvironmentVariable(lower)) return value;
  return EnvironmentVariable(upper);
}

}  // namespace

ProxySetting ParseProxyVariable(std::string_view value) {
  value = Trim(value);
  if (value.empty()) return {};
  ProxySetting unusable{ProxySetting::Kind::Unusable, {}};
  for (char c : value) {
    if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F) return unusable;
  }
  // Text without "://" is taken as host and port directly. With it, the scheme must be http in any
  // case, so the separator sits at 4 and 7 characters go.
  if (const auto separator = value.find("://"); separator != std::string_view::npos) {
    if (!StartsWithIgnoringCase(value, "http://")) return unusable;
    value.remove_prefix(separator + 3);
  }
  const std::string_view authority = value.substr(0, value.find('/'));
  const std::optional<HostPort> hostPort = ParseAuthority(authority);
  if (!hostPort) return unusable;
  std::string server = FormatHostPort(*hostPort);
  if (server.size() > kMaxServerLength) return unusable;
  return {ProxySetting::Kind::Server, std::move(server)};
}

bool NoProxyCovers(std::string_view noProxy, std::string_view host) {
  while (!noProxy.empty()) {
    // Either character ends an entry, so "a, b" yields an empty entry between the comma and the
    // space, which is skipped below.
    const auto end = noProxy.find_first_of(", ");
    const std::string_view entry = Trim(noProxy.substr(0, end));
    noProxy = end == std::string_view::npos ? std::string_view() : noProxy.substr(end + 1);
    if (entry.empty()) continue;
    if (entry == "*") return true;
    const std::string_view domain = EntryHost(entry);
    // An entry such as "." or ":80" leaves no name. Compared further, the empty suffix would match
    // a host that ends in a dot.
    if (domain.empty()) continue;
    if (EqualsIgnoringCase(host, domain)) return true;
    if (host.size() > domain.size() && host[host.size() - domain.size() - 1] == '.' &&
        EqualsIgnoringCase(host.substr(host.size() - domain.size()), domain)) {
      return true;
    }
  }
  return false;
}

ProxySetting EnvironmentProxyFor(std::string_view host) {
  const std::optional<std::string> proxy = FirstSet("http_proxy", "HTTP_PROXY");
  if (!proxy) return {};
  const std::optional<std::string> noProxy = FirstSet("no_proxy", "NO_PROXY");
  // Decided before the proxy text is parsed, so a covered host gets None even when that text is
  // unusable.
  if (noProxy && NoProxyCovers(*noProxy, host)) return {};
  return ParseProxyVariable(*proxy);
}

}  // namespace platform
