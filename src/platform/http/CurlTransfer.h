// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/TransferLimits.h"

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

// What one GET brought: with a 2xx status, the body in the pieces libcurl
// delivered; else no body and why, in words for standard error ("the server
// answered with status 404", "the body is larger than 16777216 bytes", ...).
struct GetOutcome {
  bool ok = false;
  std::deque<std::string> body;
  std::string failure;
};

// The downloads of one batch: they share libcurl's connections (kept alive
// between requests), TLS sessions, resolved names and the certificate store
// built from the CA file, which is read once. For one thread at a time.
// libcurl's use of the process lasts while a session is open
// (curl_global_init and curl_global_cleanup), so that nothing of it is left
// running when the module goes.
struct TransferSession;
TransferSession* OpenTransferSession();
void CloseTransferSession(TransferSession* session);

// GETs of http or https URLs, all at once within the session (several
// connections to a host, or one that carries them all over HTTP/2); the
// certificate of an https server is verified, redirects are not followed.
// Each request keeps its own limits; a watch is told the bytes that have come
// for the whole batch, and false from it ends that request. `outcomes` gets
// one entry per request, in their order.
void PerformGets(TransferSession& session, const std::vector<const GetRequest*>& requests,
                 std::vector<GetOutcome>& outcomes);

}  // namespace platform
