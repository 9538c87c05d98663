// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as the addresses that come from the environment: the update host
// setting inside the destination URL, http_proxy and no_proxy.
//
// Input: the text up to the first line break is the address, the rest the
// no_proxy list.
// - An authority that reads gives a non-empty lowercase host of at most 253
//   characters without "@", and writing it out and reading it again gives the
//   same host and port.
// - A URL that reads gives a non-empty host and a non-zero port, and
//   "http://" with that host and port written out reads back as the same.
// - A proxy value that names a server names it in the written-out form of
//   its own authority (so never a user or password), within 255 characters;
//   only blank text names none.
// - no_proxy ignores the case of the host, and "*" covers every host.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/connection/DestinationUrl.h"
#include "platform/connection/HostPort.h"
#include "platform/connection/ProxyVariable.h"

namespace {

using fuzz_support::Require;
using platform::HostPort;

bool SameHostPort(const HostPort& a, const HostPort& b) { return a.host == b.host && a.port == b.port; }

bool IsLowercase(std::string_view text) {
  for (const char c : text) {
    if (c >= 'A' && c <= 'Z') return false;
  }
  return true;
}

std::u16string Widened(std::string_view text) {
  std::u16string wide;
  for (const char c : text) wide.push_back(static_cast<unsigned char>(c));
  return wide;
}

std::string Uppercased(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

void CheckAuthority(std::string_view text) {
  const auto read = platform::ParseAuthority(text);
  if (!read) return;
  Require(!read->host.empty() && read->host.size() <= 253, "an authority gave a host of a bad length");
  Require(IsLowercase(read->host) && read->host.find('@') == std::string::npos, "an authority's host is not clean");
  const auto again = platform::ParseAuthority(platform::FormatHostPort(*read));
  Require(again && SameHostPort(*again, *read), "a written-out authority reads back otherwise");
}

void CheckUrl(std::string_view text) {
  const auto read = platform::ParseDestinationUrl(Widened(text));
  if (!read) return;
  Require(!read->host.empty() && read->port != 0, "a URL gave no host or port");
  const std::string url = "http://" + platform::FormatHostPort({read->host, read->port});
  const auto again = platform::ParseDestinationUrl(Widened(url));
  Require(again && again->host == read->host && again->port == read->port, "a written-out URL reads back otherwise");
}

void CheckProxy(std::string_view text) {
  const platform::ProxySetting setting = platform::ParseProxyVariable(text);
  const bool blank = text.find_first_not_of(" \t") == std::string_view::npos;
  Require((setting.kind == platform::ProxySetting::Kind::None) == blank, "only blank text may name no proxy");
  if (setting.kind != platform::ProxySetting::Kind::Server) return;
  Require(!setting.server.empty() && setting.server.size() <= 255, "a proxy server of a bad length");
  const auto authority = platform::ParseAuthority(setting.server);
  Require(authority && platform::FormatHostPort(*authority) == setting.server,
          "a proxy server is not a written-out authority");
}

void CheckNoProxy(std::string_view noProxy, std::string_view host) {
  const bool covered = platform::NoProxyCovers(noProxy, host);
  Require(covered == platform::NoProxyCovers(noProxy, Uppercased(host)), "no_proxy looked at the host's case");
  Require(platform::NoProxyCovers(std::string(noProxy) + ",*", host), "\"*\" did not cover a host");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t lineEnd = input.find('\n');
  const std::string_view address = input.substr(0, lineEnd);
  const std::string_view noProxy = lineEnd == std::string_view::npos ? std::string_view() : input.substr(lineEnd + 1);
  CheckAuthority(address);
  CheckUrl(address);
  CheckProxy(address);
  CheckNoProxy(noProxy, address);
  return 0;
}
