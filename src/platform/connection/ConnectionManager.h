// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The connection manager: maps a URL to the destination network that serves
// it, brings connections to that network up on request, reports their status
// and answers the HTTP proxy provider's question. The five ConnMgr functions
// go to the installed services' connectionManager (PlatformServices.h), the
// real one when none is named.

#include <cstdint>

#include "platform/types/PlatformServices.h"
#include "platform/types/WinTypes.h"

// Which optional fields of a request are valid.
constexpr DWORD CONNMGR_PARAM_GUIDDESTNET = 0x1;
constexpr DWORD CONNMGR_PARAM_MAXCONNLATENCY = 0x8;

// Request flag: a path with an HTTP proxy is wanted.
constexpr DWORD CONNMGR_FLAG_PROXY_HTTP = 0x1;

constexpr DWORD CONNMGR_PRIORITY_USERINTERACTIVE = 0x8000;

// Connection statuses. The 0x20 bit marks the disconnected and failure
// statuses, the 0x40 bit the waiting ones.
constexpr DWORD CONNMGR_STATUS_UNKNOWN = 0x00;
constexpr DWORD CONNMGR_STATUS_CONNECTED = 0x10;
constexpr DWORD CONNMGR_STATUS_SUSPENDED = 0x11;
constexpr DWORD CONNMGR_STATUS_DISCONNECTED = 0x20;
constexpr DWORD CONNMGR_STATUS_CONNECTIONFAILED = 0x21;
constexpr DWORD CONNMGR_STATUS_CONNECTIONDISABLED = 0x23;
constexpr DWORD CONNMGR_STATUS_WAITINGCONNECTION = 0x40;
constexpr DWORD CONNMGR_STATUS_WAITINGFORNETWORK = 0x41;
constexpr DWORD CONNMGR_STATUS_WAITINGDISCONNECTION = 0x80;

// A connection request. The window fields are 32 bits wide so that the
// record keeps its 64-byte layout on every platform; the program never
// asks for window notifications and leaves them 0.
struct CONNMGR_CONNECTIONINFO {
  DWORD cbSize;
  DWORD dwParams;
  DWORD dwFlags;
  DWORD dwPriority;
  BOOL bExclusive;
  BOOL bDisabled;  // TRUE: evaluate the request only, bring nothing up
  GUID guidDestNet;
  std::uint32_t hWnd;
  UINT uMsg;
  std::int32_t lParam;
  ULONG ulMaxCost;
  ULONG ulMinRcvBw;
  ULONG ulMaxConnLatency;  // milliseconds
};
static_assert(sizeof(CONNMGR_CONNECTIONINFO) == 64);

// The HTTP proxy provider's record.
struct PROXY_CONFIG {
  DWORD dwType;  // CONNMGR_FLAG_PROXY_HTTP on the way in; kept when there is an HTTP proxy
  DWORD dwEnable;
  char16_t szProxyServer[256];
  char16_t szUsername[32];
  char16_t szPassword[32];
  char16_t szProxyOverride[64];
  char16_t szExtraInfo[256];
};
static_assert(sizeof(PROXY_CONFIG) == 1288);

// The HTTP proxy provider, {AF96B0BD-A481-482C-A094-A8448767A0C0}.
inline constexpr GUID IID_ConnPrv_IProxyExtension = {0xAF96B0BD,
                                                     0xA481,
                                                     0x482C,
                                                     {0xA0, 0x94, 0xA8, 0x44, 0x87, 0x67, 0xA0, 0xC0}};

HRESULT ConnMgrMapURL(const char16_t* url, GUID* network, DWORD* index);
HRESULT ConnMgrEstablishConnection(const CONNMGR_CONNECTIONINFO* request, HANDLE* connection);
HRESULT ConnMgrConnectionStatus(HANDLE connection, DWORD* status);
HRESULT ConnMgrProviderMessage(HANDLE connection, const GUID* provider, DWORD* index, DWORD message1, DWORD message2,
                               BYTE* parameters, ULONG size);
HRESULT ConnMgrReleaseConnection(HANDLE connection, LONG cache);

namespace platform {

// The port behind the ConnMgr functions above; the same arguments, the same
// results. Implementations are called from several threads at once.
class ConnectionManager {
 public:
  virtual ~ConnectionManager() = default;
  // Writes the destination network that serves the URL.
  virtual HRESULT MapUrl(const char16_t* url, GUID* network, DWORD* index) = 0;
  // Requests a connection; its handle is signalled whenever its status changes.
  virtual HRESULT EstablishConnection(const CONNMGR_CONNECTIONINFO* request, HANDLE* connection) = 0;
  // Reads a connection's current status.
  virtual HRESULT ConnectionStatus(HANDLE connection, DWORD* status) = 0;
  // Passes a message to a provider of the connection (the HTTP proxy provider).
  virtual HRESULT ProviderMessage(HANDLE connection, const GUID* provider, DWORD* index, DWORD message1, DWORD message2,
                                  BYTE* parameters, ULONG size) = 0;
  // Drops a request; `cache` nonzero lets the link stay up for a while.
  virtual HRESULT ReleaseConnection(HANDLE connection, LONG cache) = 0;
};

// The real manager of this machine.
ConnectionManager& SystemConnectionManager();

}  // namespace platform
