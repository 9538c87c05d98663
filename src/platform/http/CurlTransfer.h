// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/http/Internet.h"

namespace platform {

struct GetRequest {
  std::string url;
  std::string userAgent;
  // Absent: the environment's proxy settings, as libcurl reads them.
  std::optional<std::string> proxy;
  TransferLimits limits;
  TransferWatch watch;  // empty: the transfer is not watched
  // "host:port:address,..." for a host whose addresses are known without
  // the resolver (the loopback names); empty: the resolver is asked.
  std::string knownAddresses;
  // For https: the PEM file of the certificates to trust; empty for the
  // system's store.
  std::string caFile;
};

// One GET on libcurl's easy interface, of an http or https URL; the
// certificate of an https server is verified, redirects are not followed. It
// succeeds only with a 2xx status: `body` then holds the body in the pieces
// libcurl delivered; on failure it is empty and `failure` says why, in words
// for standard error ("the server answered with status 404", "the body is
// larger than 16777216 bytes", ...). The program's client reaches it through
// the HTTP module, loaded first (CurlLoader.cpp).
bool PerformGet(const GetRequest& request, std::deque<std::string>& body, std::string& failure);

}  // namespace platform
