// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The HTTP client that the rate update calls: one GET of one object from one
// host, over HTTP or HTTPS, directly or through a named proxy, with the body
// handed over in the pieces in which it arrived. Realised on libcurl; the
// headers of the response are never examined, a status other than 2xx fails
// the request, redirects are not followed, and an HTTPS server's certificate
// is always verified.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/http/TransferLimits.h"
#include "platform/types/WinTypes.h"

namespace platform {

// An opaque handle of this client: a root (agent and proxy), a connection
// (host and port) or a request (the object and, once sent, the body). Null
// means none; a closed or unknown handle makes every call fail.
using HINTERNET = void*;
using INTERNET_PORT = std::uint16_t;
using DWORD_PTR = std::uintptr_t;

constexpr DWORD INTERNET_OPEN_TYPE_PRECONFIG = 0;
constexpr DWORD INTERNET_OPEN_TYPE_PROXY = 3;
constexpr DWORD INTERNET_SERVICE_HTTP = 3;
constexpr INTERNET_PORT INTERNET_DEFAULT_HTTP_PORT = 80;
constexpr INTERNET_PORT INTERNET_DEFAULT_HTTPS_PORT = 443;
constexpr DWORD INTERNET_FLAG_SECURE = 0x00800000;

// A root handle for the agent, and the session of every request made under
// it: their connections are kept alive and their TLS sessions reused, and
// the HTTP module stays loaded from the first request sent until the root and
// every handle under it are closed. PRECONFIG uses the desktop's proxy settings
// (the http_proxy and no_proxy environment variables); PROXY names the proxy
// ("host" or "host:port", port 80 when absent) and bypasses it for no host.
// Null for any other access type, a bypass list or flags.
HINTERNET InternetOpenW(const char16_t* agent, DWORD accessType, const char16_t* proxy, const char16_t* proxyBypass,
                        DWORD flags);

// Replaces the limits of a root handle; connections opened afterwards use them.
BOOL SetTransferLimits(HINTERNET root, const TransferLimits& limits);

// Replaces the watch of a root handle (empty: none), as the limits are.
BOOL SetTransferWatch(HINTERNET root, TransferWatch watch);

// Makes HTTPS requests of connections opened afterwards trust only the
// certificates of this PEM file (a private or test authority) instead of the
// system's store; null or empty puts the system's store back.
BOOL SetCertificateAuthorities(HINTERNET root, const char16_t* caFile);

// A connection handle for an HTTP server: a host name, an IPv4 address or a
// bracketed IPv6 address, which may carry its own port ("host:port",
// "[v6]:port") that then wins over `port`; port 0 means 80. Anything else in
// the name (a path, credentials, blanks) gives null, so it cannot reshape the
// request. Credentials are not supported: user name and password must be
// absent or empty.
HINTERNET InternetConnectW(HINTERNET root, const char16_t* serverName, INTERNET_PORT port, const char16_t* userName,
                           const char16_t* password, DWORD service, DWORD flags, DWORD_PTR context);

// A request handle for a GET (verb absent or "GET") of the object at the
// server's root; "xml.aspx" asks for "/xml.aspx". INTERNET_FLAG_SECURE makes
// it HTTPS (give the connection port 443 for the usual one). Only the defaults
// are supported for the version, referrer, accept types and other flags.
HINTERNET HttpOpenRequestW(HINTERNET connection, const char16_t* verb, const char16_t* objectName,
                           const char16_t* version, const char16_t* referrer, const char16_t* const* acceptTypes,
                           DWORD flags, DWORD_PTR context);

// Performs the whole exchange of each request and keeps its body, all at
// once, every request made under one root handle, over the connections that
// the root keeps (HttpSession.h). A request succeeds when a response with a
// 2xx status came; it fails when the server could not be reached, its
// certificate did not verify, a limit was hit, the connection broke or the
// status was another. Nonzero when every one of them succeeded; each one's
// own outcome is read from it. Zero, sending nothing, for an unknown handle,
// a request given twice or requests of different roots.
BOOL HttpSendRequestsW(const HINTERNET* requests, std::size_t count);

// Why the last HttpSendRequestsW of the request failed, in words for standard
// error ("the server answered with status 404", "the body is larger than
// 16777216 bytes", libcurl's words for a refused connection or certificate);
// empty when it did not fail or was not sent.
std::string InternetRequestFailure(HINTERNET request);

// The number of body bytes in the next piece as it arrived; 0 at the end.
BOOL InternetQueryDataAvailable(HINTERNET request, DWORD* bytesAvailable, DWORD flags, DWORD_PTR context);

// Copies up to `bytesToRead` bytes of the body that have not been read yet.
BOOL InternetReadFile(HINTERNET request, void* buffer, DWORD bytesToRead, DWORD* bytesRead);

// Releases a handle of any kind. The order of closing does not matter.
BOOL InternetCloseHandle(HINTERNET handle);

// Closes its handle when it goes out of scope.
struct InternetHandleCloser {
  void operator()(void* handle) const { InternetCloseHandle(handle); }
};
using ScopedInternetHandle = std::unique_ptr<void, InternetHandleCloser>;

}  // namespace platform
