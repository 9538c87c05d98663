// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "platform/connection/ConnectionManager.h"
#include "platform/connection/HostAddresses.h"

namespace platform {

class NetlinkWatch;

// The connection manager of a Linux desktop. A destination network is the
// host (and port) of a URL. A connection to it is up when the kernel has a
// route to one of the host's addresses; nothing is dialled. Its status:
//   CONNMGR_STATUS_WAITINGCONNECTION  while the host name resolves (off the
//                                     caller's thread; the handle is not
//                                     signalled until the first answer;
//                                     address literals, "localhost" and its
//                                     subdomains, and names resolved in the
//                                     last minute need no lookup);
//   CONNMGR_STATUS_CONNECTIONFAILED   the name does not resolve (final);
//   CONNMGR_STATUS_CONNECTED          a route exists;
//   CONNMGR_STATUS_WAITINGFORNETWORK  no route yet;
//   CONNMGR_STATUS_DISCONNECTED       the route went away after it had been
//                                     up (final).
// Routes are looked at again whenever netlink announces a change of a link,
// an address or a route; the handle is signalled each time the status
// changes. The HTTP proxy is the desktop's http_proxy variable.
class LinuxConnectionManager final : public ConnectionManager {
 public:
  explicit LinuxConnectionManager(HostResolver resolver = ResolveHost);
  ~LinuxConnectionManager() override;
  LinuxConnectionManager(const LinuxConnectionManager&) = delete;
  LinuxConnectionManager& operator=(const LinuxConnectionManager&) = delete;

  HRESULT MapUrl(const char16_t* url, GUID* network, DWORD* index) override;
  HRESULT EstablishConnection(const CONNMGR_CONNECTIONINFO* request, HANDLE* connection) override;
  HRESULT ConnectionStatus(HANDLE connection, DWORD* status) override;
  HRESULT ProviderMessage(HANDLE connection, const GUID* provider, DWORD* index, DWORD message1, DWORD message2,
                          BYTE* parameters, ULONG size) override;
  HRESULT ReleaseConnection(HANDLE connection, LONG cache) override;

  // Whether route changes reach open connections (false where the sandbox
  // offers no netlink).
  bool WatchesRouteChanges() const;

 private:
  struct State;
  std::shared_ptr<State> state_;  // shared with name lookups still running
  std::unique_ptr<NetlinkWatch> watch_;
};

}  // namespace platform
