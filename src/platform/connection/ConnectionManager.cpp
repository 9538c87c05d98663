// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/connection/ConnectionManager.h"

namespace platform {
namespace {

// Forwards each ConnMgr call, arguments and result unchanged, to the manager Current picks: the
// installed services' one, or the system's when that pointer is null. The pick is made anew on
// every call and nothing is kept here between calls.
ConnectionManager& Current() {
  ConnectionManager* manager = InstalledServices().connectionManager;
  return manager != nullptr ? *manager : SystemConnectionManager();
}

}  // namespace

}  // namespace platform

HRESULT ConnMgrMapURL(const char16_t* url, GUID* network, DWORD* index) {
  return platform::Current().MapUrl(url, network, index);
}

HRESULT ConnMgrEstablishConnection(const CONNMGR_CONNECTIONINFO* request, HANDLE* connection) {
  return platform::Current().EstablishConnection(request, connection);
}

HRESULT ConnMgrConnectionStatus(HANDLE connection, DWORD* status) {
  return platform::Current().ConnectionStatus(connection, status);
}

HRESULT ConnMgrProviderMessage(HANDLE connection, const GUID* provider, DWORD* index, DWORD message1, DWORD message2,
                               BYTE* parameters, ULONG size) {
  return platform::Current().ProviderMessage(connection, provider, index, message1, message2, parameters, size);
}

// Nothing ties the handle to the manager that issued it: if the installed one changed since the
// connection was established, the release goes to another.
HRESULT ConnMgrReleaseConnection(HANDLE connection, LONG cache) {
  return platform::Current().ReleaseConnection(connection, cache);
}
