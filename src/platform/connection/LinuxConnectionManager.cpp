// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/connection/LinuxConnectionManager.h"

#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/connection/DestinationUrl.h"
#include "platform/connection/NetlinkWatch.h"
#include "platform/connection/ProxyVariable.h"
#include "platform/text/Utf.h"
#include "platform/threads/Thread.h"
#include "platform/threads/Threads.h"

namespace platform {
namespace {

// A destination network is named by its index in the manager's list, in
// Data1, behind a fixed tag that tells our GUIDs from any other.
constexpr GUID kDestinationTag = {0, 0x7A2C, 0x4C4D, {'T', 'a', 'r', 'v', 'e', 'l', 'o', 'D'}};

// Data1 holds the index plus one, so index 0 gives 1 and the bare tag, with Data1 0, never names a
// destination; FindDestination takes the one off again.
GUID DestinationGuid(std::size_t index) {
  GUID guid = kDestinationTag;
  guid.Data1 = static_cast<std::uint32_t>(index + 1);
  return guid;
}

// How long the addresses of a name are taken as still valid. Within that
// time a request is answered at once, without a lookup thread.
constexpr auto kAddressLifetime = std::chrono::seconds(60);

// A connection in one of these states is not evaluated again: a route that comes back does not
// revive it, and the caller has to establish a new one.
bool IsFinal(DWORD status) {
  return status == CONNMGR_STATUS_CONNECTIONFAILED || status == CONNMGR_STATUS_DISCONNECTED;
}

}  // namespace

// What the public calls, the netlink thread and the lookup threads share, guarded by one lock.
// Destinations are only ever appended, so an index, and the GUID made from it, stays good for the
// manager's life.
struct LinuxConnectionManager::State {
  struct Destination {
    DestinationHost where;
    bool lookupRunning = false;
    std::vector<HostAddress> addresses;  // of the last lookup that found any
    std::chrono::steady_clock::time_point resolvedAt;
  };
  struct Connection {
    std::size_t destination = 0;
    DWORD status = CONNMGR_STATUS_WAITINGCONNECTION;
    // True once an answer is in, even an empty one; until then the empty address list means not
    // yet known, not failed.
    bool resolved = false;
    std::vector<HostAddress> addresses;
  };

  std::mutex lock;
  HostResolver resolver;
  std::vector<Destination> destinations;
  // Keyed by the connection's handle, an event of the threads layer.
  std::unordered_map<HANDLE, Connection> connections;

  // Caller holds the lock.
  bool FindDestination(const GUID& guid, std::size_t& index) const {
    GUID tag = guid;
    tag.Data1 = 0;
    if (!(tag == kDestinationTag) || guid.Data1 == 0 || guid.Data1 > destinations.size()) return false;
    index = guid.Data1 - 1;
    return true;
  }

  // Takes the connection's status from its addresses and the kernel's
  // routes; signals the handle when the status changed. Caller holds the lock.
  void Evaluate(HANDLE handle, Connection& connection, bool first) {
    if (IsFinal(connection.status)) return;
    DWORD next = CONNMGR_STATUS_CONNECTIONFAILED;
    if (!connection.addresses.empty()) {
      bool routed = false;
      for (const HostAddress& address : connection.addresses) {
        if (KernelHasRoute(address)) {
          routed = true;
          break;
        }
      }
      if (routed) {
        next = CONNMGR_STATUS_CONNECTED;
      } else {
        // Only a connection that was up can go down: without a route, CONNECTED turns into
        // DISCONNECTED and stays there, while WAITINGCONNECTION or WAITINGFORNETWORK gives
        // WAITINGFORNETWORK and may still become CONNECTED.
        next = connection.status == CONNMGR_STATUS_CONNECTED ? CONNMGR_STATUS_DISCONNECTED
                                                             : CONNMGR_STATUS_WAITINGFORNETWORK;
      }
    }
    if (first || next != connection.status) {
      connection.status = next;
      SetEvent(handle);
    }
  }

  // Runs on a lookup thread; the state outlives the manager while it does.
  static void Lookup(const std::shared_ptr<State>& state, std::size_t destination) {
    DestinationHost where;
    HostResolver resolve;
    {
      // Host and resolver are copied out so that the lookup itself runs unlocked; held through it,
      // the lock would stall calls such as ConnectionStatus for as long as the name takes.
      std::lock_guard guard(state->lock);
      where = state->destinations[destination].where;
      resolve = state->resolver;
    }
    const std::vector<HostAddress> addresses = resolve(where.host, where.port);
    std::lock_guard guard(state->lock);
    // Looked up by index again: MapUrl may have grown the vector meanwhile, which can move its
    // elements.
    Destination& target = state->destinations[destination];
    target.lookupRunning = false;
    // A failed lookup keeps the older addresses and their time, but the connections waiting on it
    // get the empty list and so end as CONNECTIONFAILED.
    if (!addresses.empty()) {
      target.addresses = addresses;
      target.resolvedAt = std::chrono::steady_clock::now();
    }
    for (auto& [handle, connection] : state->connections) {
      if (connection.destination != destination || connection.resolved) continue;
      connection.resolved = true;
      connection.addresses = addresses;
      state->Evaluate(handle, connection, true);
    }
  }

  void RoutesChanged() {
    std::lock_guard guard(lock);
    for (auto& [handle, connection] : connections) {
      // Evaluate takes an empty list as a failed name, so a connection still waiting for its
      // lookup must be passed over or it would end as CONNECTIONFAILED for good.
      if (connection.resolved) Evaluate(handle, connection, false);
    }
  }
};

LinuxConnectionManager::LinuxConnectionManager(HostResolver resolver) : state_(std::make_shared<State>()) {
  state_->resolver = std::move(resolver);
  // Comes after the resolver is set, because the watch thread may call back at once; the callback
  // holds the state itself, not the manager.
  watch_ = std::make_unique<NetlinkWatch>([state = state_] { state->RoutesChanged(); });
}

LinuxConnectionManager::~LinuxConnectionManager() {
  // Joins the watch thread before the lock is taken: RoutesChanged wants the same lock, and
  // joining with it held could wait forever.
  watch_.reset();
  std::lock_guard guard(state_->lock);
  for (auto& entry : state_->connections) CloseHandle(entry.first);
  // A lookup that ends later finds no connection to signal; its own reference keeps the state
  // alive until then.
  state_->connections.clear();
}

bool LinuxConnectionManager::WatchesRouteChanges() const { return watch_->Watching(); }

HRESULT LinuxConnectionManager::MapUrl(const char16_t* url, GUID* network, DWORD* index) {
  if (url == nullptr || network == nullptr) return E_INVALIDARG;
  const std::optional<DestinationHost> where = ParseDestinationUrl(url);
  if (!where) return E_FAIL;

  std::lock_guard guard(state_->lock);
  auto& destinations = state_->destinations;
  std::size_t found = 0;
  // The same host and port get the same GUID each time, and so share one address list and one
  // lookup.
  while (found < destinations.size() &&
         !(destinations[found].where.host == where->host && destinations[found].where.port == where->port)) {
    ++found;
  }
  if (found == destinations.size()) {
    destinations.emplace_back();
    destinations.back().where = *where;
  }
  *network = DestinationGuid(found);
  if (index != nullptr) *index = static_cast<DWORD>(found);
  return S_OK;
}

HRESULT LinuxConnectionManager::EstablishConnection(const CONNMGR_CONNECTIONINFO* request, HANDLE* connection) {
  if (request == nullptr || connection == nullptr || request->cbSize != sizeof(CONNMGR_CONNECTIONINFO) ||
      (request->dwParams & CONNMGR_PARAM_GUIDDESTNET) == 0) {
    return E_INVALIDARG;
  }
  std::lock_guard guard(state_->lock);
  std::size_t destination = 0;
  if (!state_->FindDestination(request->guidDestNet, destination)) return E_INVALIDARG;

  HANDLE handle = CreateEventW(FALSE, FALSE);
  if (handle == nullptr) return E_OUTOFMEMORY;
  State::Connection record;
  record.destination = destination;
  State::Destination& target = state_->destinations[destination];
  // Sources that need no waiting, in order: a literal, a loopback name, then the last lookup's
  // addresses while under 60 seconds old: at 59 they are used, at 60 a new lookup is due.
  const std::optional<HostAddress> literal = NumericAddress(target.where.host, target.where.port);
  if (literal) {
    record.addresses.push_back(*literal);
  } else if (auto loopback = LoopbackNameAddresses(target.where.host, target.where.port); !loopback.empty()) {
    record.addresses = std::move(loopback);
  } else if (!target.addresses.empty() && std::chrono::steady_clock::now() - target.resolvedAt < kAddressLifetime) {
    record.addresses = target.addresses;
  }
  const bool known = !record.addresses.empty();
  record.resolved = known;
  State::Connection& stored = state_->connections.emplace(handle, std::move(record)).first->second;
  if (known) {
    state_->Evaluate(handle, stored, true);
  } else if (!target.lookupRunning) {
    // One lookup per destination at a time: requests made while it runs
    // take its answer, so a slow resolver never piles up threads.
    if (!StartDetached([state = state_, destination] { State::Lookup(state, destination); })) {
      state_->connections.erase(handle);
      CloseHandle(handle);
      return E_FAIL;
    }
    // Set after the start yet in time: the new thread needs the lock held here before it can clear
    // the flag.
    target.lookupRunning = true;
  }
  *connection = handle;
  return S_OK;
}

// Gives the status as last evaluated; the routes are not looked at again here.
HRESULT LinuxConnectionManager::ConnectionStatus(HANDLE connection, DWORD* status) {
  if (status == nullptr) return E_INVALIDARG;
  std::lock_guard guard(state_->lock);
  const auto found = state_->connections.find(connection);
  if (found == state_->connections.end()) return E_INVALIDARG;
  *status = found->second.status;
  return S_OK;
}

HRESULT LinuxConnectionManager::ProviderMessage(HANDLE connection, const GUID* provider, DWORD* /*index*/,
                                                DWORD /*message1*/, DWORD /*message2*/, BYTE* parameters, ULONG size) {
  if (provider == nullptr || !(*provider == IID_ConnPrv_IProxyExtension) || parameters == nullptr ||
      size != sizeof(PROXY_CONFIG)) {
    return E_INVALIDARG;
  }
  // The caller's bytes need not be aligned for the record: work on a copy.
  PROXY_CONFIG config;
  std::memcpy(&config, parameters, sizeof config);
  if (config.dwType != CONNMGR_FLAG_PROXY_HTTP) return E_INVALIDARG;

  std::string host;
  {
    std::lock_guard guard(state_->lock);
    const auto found = state_->connections.find(connection);
    if (found == state_->connections.end()) return E_INVALIDARG;
    host = state_->destinations[found->second.destination].where.host;
  }
  const ProxySetting proxy = EnvironmentProxyFor(host);
  switch (proxy.kind) {
    case ProxySetting::Kind::Unusable: return E_FAIL;
    case ProxySetting::Kind::None: config.dwType = 0; break;
    case ProxySetting::Kind::Server: {
      // The desktop's proxy credentials are never read out: the program
      // would only throw them away.
      const std::u16string server = FromUtf8(proxy.server);
      // The string's copy() writes no terminator; the zeroed array and the one element held back
      // provide it, and no old text stays behind a shorter name.
      std::memset(config.szProxyServer, 0, sizeof config.szProxyServer);
      server.copy(config.szProxyServer, std::size(config.szProxyServer) - 1);
      config.dwEnable = 1;
      break;
    }
  }
  // Written back only here, so a failed call leaves the caller's record as it was.
  std::memcpy(parameters, &config, sizeof config);
  return S_OK;
}

HRESULT LinuxConnectionManager::ReleaseConnection(HANDLE connection, LONG /*cache*/) {
  std::lock_guard guard(state_->lock);
  // A handle that is not in the map is refused before CloseHandle sees it.
  if (state_->connections.erase(connection) == 0) return E_INVALIDARG;
  CloseHandle(connection);
  return S_OK;
}

}  // namespace platform
