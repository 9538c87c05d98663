// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace platform {

// What the desktop's proxy variables say about one destination.
struct ProxySetting {
  enum class Kind { None, Server, Unusable } kind = Kind::None;
  std::string server;  // "host[:port]" for Kind::Server; never user or password
};

// Reads one http_proxy value: "[http://][user[:password]@]host[:port][/]".
// Empty text is None; any other scheme, a bad host or port, or a server text
// too long for the proxy record is Unusable.
ProxySetting ParseProxyVariable(std::string_view value);

// True when a no_proxy list ("*", or host names and domain suffixes separated
// by commas or spaces, with an optional leading "." or "*." and ":port")
// covers the host.
bool NoProxyCovers(std::string_view noProxy, std::string_view host);

// The desktop's HTTP proxy for a destination host: http_proxy, else
// HTTP_PROXY, unless no_proxy (or NO_PROXY) covers the host.
ProxySetting EnvironmentProxyFor(std::string_view host);

}  // namespace platform
