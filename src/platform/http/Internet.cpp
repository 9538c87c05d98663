// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/http/Internet.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/connection/HostAddresses.h"
#include "platform/connection/HostPort.h"
#include "platform/http/CurlTransfer.h"
#include "platform/http/HttpSession.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf.h"

namespace platform {

namespace {

struct Root {
  std::string userAgent;
  std::optional<std::string> proxy;
  TransferLimits limits;
  TransferWatch watch;
  std::string caFile;  // empty: the system's store
  // The connections, TLS sessions and module use of every request under it.
  std::shared_ptr<HttpSession> session = std::make_shared<HttpSession>();
};

struct Connection {
  Root root;
  HostPort server;  // with its port
};

struct Request {
  GetRequest get;
  std::shared_ptr<HttpSession> session;
  bool sent = false;
  std::string failure;             // why the last send failed
  std::deque<std::string> pieces;  // the body still unread
  std::size_t readInFront = 0;     // bytes of pieces.front() already read
};

using Handle = std::variant<Root, Connection, Request>;

// Handles are numbers, never pointers, so a stale or made-up handle is found
// missing instead of being followed. Each handle is used by one thread at a
// time; the table itself is shared.
class HandleTable {
 public:
  HINTERNET Add(Handle handle) {
    std::lock_guard lock(mutex_);
    const std::uintptr_t id = ++lastId_;
    handles_.emplace(id, std::make_shared<Handle>(std::move(handle)));
    return reinterpret_cast<HINTERNET>(id);
  }

  std::shared_ptr<Handle> Find(HINTERNET handle) {
    std::lock_guard lock(mutex_);
    const auto it = handles_.find(reinterpret_cast<std::uintptr_t>(handle));
    return it == handles_.end() ? nullptr : it->second;
  }

  bool Remove(HINTERNET handle) {
    std::lock_guard lock(mutex_);
    return handles_.erase(reinterpret_cast<std::uintptr_t>(handle)) > 0;
  }

 private:
  std::mutex mutex_;
  std::uintptr_t lastId_ = 0;
  std::map<std::uintptr_t, std::shared_ptr<Handle>> handles_;
};

HandleTable& Handles() {
  static HandleTable table;
  return table;
}

template <class Kind>
Kind* FindAs(HINTERNET handle, std::shared_ptr<Handle>& keep) {
  keep = Handles().Find(handle);
  return keep ? std::get_if<Kind>(keep.get()) : nullptr;
}

bool IsEmpty(const char16_t* text) { return text == nullptr || *text == u'\0'; }

// The agent goes out in the default code page, as any 8-bit text of the
// program. A line break in it would start a header of its own.
std::string HeaderValue(std::u16string_view text) {
  std::string value = EncodeCodePage(text);
  std::replace_if(
      value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, ' ');
  return value;
}

// For a loopback name, what libcurl is to take instead of asking the
// resolver, as the connection manager does: libcurl knows some of these
// names by itself ("localhost") but asks the resolver for others
// ("localhost."), which a system without a hosts file does not answer.
std::string LoopbackAddressEntry(const HostPort& server) {
  if (!IsLoopbackName(server.host)) return {};
  std::string entry = FormatHostPort(server) + ":";
  const char* separator = "";
  for (std::string_view literal : kLoopbackLiterals) {
    entry += std::exchange(separator, ",");
    const bool bracketed = literal.find(':') != std::string_view::npos;  // an IPv6 literal
    if (bracketed) entry += '[';
    entry += literal;
    if (bracketed) entry += ']';
  }
  return entry;
}

}  // namespace

HINTERNET InternetOpenW(const char16_t* agent, DWORD accessType, const char16_t* proxy, const char16_t* proxyBypass,
                        DWORD flags) {
  if (!IsEmpty(proxyBypass) || flags != 0) return nullptr;
  Root root;
  root.userAgent = HeaderValue(agent != nullptr ? std::u16string_view(agent) : std::u16string_view());
  if (accessType == INTERNET_OPEN_TYPE_PROXY) {
    if (IsEmpty(proxy)) return nullptr;
    root.proxy = ToUtf8(proxy);
  } else if (accessType != INTERNET_OPEN_TYPE_PRECONFIG) {
    return nullptr;
  }
  return Handles().Add(std::move(root));
}

BOOL SetTransferLimits(HINTERNET root, const TransferLimits& limits) {
  std::shared_ptr<Handle> keep;
  Root* found = FindAs<Root>(root, keep);
  if (found == nullptr) return FALSE;
  found->limits = limits;
  return TRUE;
}

BOOL SetTransferWatch(HINTERNET root, TransferWatch watch) {
  std::shared_ptr<Handle> keep;
  Root* found = FindAs<Root>(root, keep);
  if (found == nullptr) return FALSE;
  found->watch = std::move(watch);
  return TRUE;
}

BOOL SetCertificateAuthorities(HINTERNET root, const char16_t* caFile) {
  std::shared_ptr<Handle> keep;
  Root* found = FindAs<Root>(root, keep);
  if (found == nullptr) return FALSE;
  found->caFile = IsEmpty(caFile) ? std::string() : ToUtf8(caFile);
  return TRUE;
}

HINTERNET InternetConnectW(HINTERNET root, const char16_t* serverName, INTERNET_PORT port, const char16_t* userName,
                           const char16_t* password, DWORD service, DWORD flags, DWORD_PTR /*context*/) {
  std::shared_ptr<Handle> keep;
  const Root* found = FindAs<Root>(root, keep);
  if (found == nullptr || serverName == nullptr || service != INTERNET_SERVICE_HTTP || flags != 0 ||
      !IsEmpty(userName) || !IsEmpty(password)) {
    return nullptr;
  }
  const std::string name = ToUtf8(serverName);
  // The authority reader would skip user information; a server name has none.
  if (name.find('@') != std::string::npos) return nullptr;
  auto server = ParseAuthority(name);
  if (!server) return nullptr;
  if (!server->port) server->port = port != 0 ? port : INTERNET_DEFAULT_HTTP_PORT;
  return Handles().Add(Connection{*found, *server});
}

HINTERNET HttpOpenRequestW(HINTERNET connection, const char16_t* verb, const char16_t* objectName,
                           const char16_t* version, const char16_t* referrer, const char16_t* const* acceptTypes,
                           DWORD flags, DWORD_PTR /*context*/) {
  std::shared_ptr<Handle> keep;
  const Connection* found = FindAs<Connection>(connection, keep);
  if (found == nullptr || (!IsEmpty(verb) && std::u16string_view(verb) != u"GET") || !IsEmpty(version) ||
      !IsEmpty(referrer) || acceptTypes != nullptr || (flags != 0 && flags != INTERNET_FLAG_SECURE)) {
    return nullptr;
  }
  std::string object = objectName != nullptr ? ToUtf8(objectName) : std::string();
  // The object is a path below the root: no scheme, query, fragment, space or
  // control character can ride along into the request line.
  const bool plainPath = std::all_of(object.begin(), object.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7F && c != '?' && c != '#' && c != '%' && c != '\\';
  });
  if (!plainPath) return nullptr;
  if (object.empty() || object.front() != '/') object.insert(object.begin(), '/');

  Request request;
  const char* scheme = flags == INTERNET_FLAG_SECURE ? "https://" : "http://";
  request.get.url = scheme + FormatHostPort(found->server) + object;
  request.get.userAgent = found->root.userAgent;
  request.get.proxy = found->root.proxy;
  request.get.limits = found->root.limits;
  request.get.watch = found->root.watch;
  request.get.caFile = found->root.caFile;
  request.get.knownAddresses = LoopbackAddressEntry(found->server);
  request.session = found->root.session;
  return Handles().Add(std::move(request));
}

BOOL HttpSendRequestsW(const HINTERNET* requests, std::size_t count) {
  if (requests == nullptr || count == 0) return FALSE;
  std::vector<std::shared_ptr<Handle>> kept(count);
  std::vector<Request*> found(count);
  std::vector<const GetRequest*> gets(count);
  for (std::size_t i = 0; i < count; ++i) {
    found[i] = FindAs<Request>(requests[i], kept[i]);
    // One batch, one session: each request of it once, all under one root.
    if (found[i] == nullptr || found[i]->session != found[0]->session ||
        std::find(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(i), found[i]) !=
            found.begin() + static_cast<std::ptrdiff_t>(i)) {
      return FALSE;
    }
    gets[i] = &found[i]->get;
  }
  std::vector<GetOutcome> outcomes;
  found[0]->session->PerformGets(gets, outcomes);
  bool all = true;
  for (std::size_t i = 0; i < count; ++i) {
    Request& one = *found[i];
    one.readInFront = 0;
    one.sent = outcomes[i].ok;
    one.pieces = std::move(outcomes[i].body);
    one.failure = std::move(outcomes[i].failure);
    all = all && one.sent;
  }
  return all ? TRUE : FALSE;
}

std::string InternetRequestFailure(HINTERNET request) {
  std::shared_ptr<Handle> keep;
  const Request* found = FindAs<Request>(request, keep);
  if (found == nullptr) return "no request was made";
  return found->failure;
}

BOOL InternetQueryDataAvailable(HINTERNET request, DWORD* bytesAvailable, DWORD /*flags*/, DWORD_PTR /*context*/) {
  std::shared_ptr<Handle> keep;
  const Request* found = FindAs<Request>(request, keep);
  if (found == nullptr || !found->sent || bytesAvailable == nullptr) return FALSE;
  *bytesAvailable = found->pieces.empty() ? 0 : static_cast<DWORD>(found->pieces.front().size() - found->readInFront);
  return TRUE;
}

BOOL InternetReadFile(HINTERNET request, void* buffer, DWORD bytesToRead, DWORD* bytesRead) {
  std::shared_ptr<Handle> keep;
  Request* found = FindAs<Request>(request, keep);
  if (found == nullptr || !found->sent || bytesRead == nullptr || (buffer == nullptr && bytesToRead != 0)) {
    return FALSE;
  }
  auto* out = static_cast<char*>(buffer);
  DWORD done = 0;
  while (done < bytesToRead && !found->pieces.empty()) {
    const std::string& front = found->pieces.front();
    const std::size_t take = std::min<std::size_t>(bytesToRead - done, front.size() - found->readInFront);
    std::copy_n(front.data() + found->readInFront, take, out + done);
    done += static_cast<DWORD>(take);
    found->readInFront += take;
    if (found->readInFront == front.size()) {
      found->pieces.pop_front();
      found->readInFront = 0;
    }
  }
  *bytesRead = done;
  return TRUE;
}

BOOL InternetCloseHandle(HINTERNET handle) { return Handles().Remove(handle) ? TRUE : FALSE; }

}  // namespace platform
