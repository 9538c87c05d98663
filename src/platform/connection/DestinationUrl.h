// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The host that a URL names and the port its scheme or authority gives.
struct DestinationHost {
  std::string host;  // lowercase, IPv6 literals without brackets
  std::uint16_t port = 80;
};

// Reads "scheme://authority[/...]"; nullopt for text that is not such a URL,
// holds characters outside ASCII or controls, or names no usable host. The
// port defaults to 443 for https and to 80 otherwise.
std::optional<DestinationHost> ParseDestinationUrl(std::u16string_view url);

}  // namespace platform
