// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/CInternetConnection.h"

#include <cstring>
#include <new>
#include <string>

#include "platform/shell/DesktopEffects.h"
#include "platform/threads/Threads.h"
#include "update/ConnectionWorker.h"

namespace {

constexpr DWORD kProbeWaitMs = 400;
// Not a local wait like the one above: this figure goes into the probe's request, as the latency
// the manager may accept for a connection.
constexpr DWORD kProbeLatencyMs = 4000;
constexpr DWORD kStopWaitMs = 3000;
constexpr DWORD kStatusEndBit = 0x20;  // disconnected and failure statuses

// Clears the arrays in full, not just up to the terminator, so nothing left behind a shorter
// string survives.
void WipeCredentials(PROXY_CONFIG& proxy) {
  std::memset(proxy.szUsername, 0, sizeof proxy.szUsername);
  std::memset(proxy.szPassword, 0, sizeof proxy.szPassword);
}

}  // namespace

CInternetConnection::CInternetConnection()
    : m_pszUrl(nullptr),
      m_hStopEvent(CreateEventW(FALSE, FALSE)),
      m_hWorker(nullptr),
      m_gate(std::make_shared<ConnectionGate>()) {
  m_gate->owner = &m_reports;
}

CInternetConnection::~CInternetConnection() {
  // Comes first, while the gate still has its owner, so a worker that ends in time can deliver its
  // last reports. The stop event is closed last because stopping signals it.
  StopWorker();
  {
    // Waits for a hook that a forgotten worker may still be running; after
    // this no worker reaches the object.
    std::lock_guard hold(m_gate->lock);
    m_gate->owner = nullptr;
  }
  CloseHandle(m_hStopEvent);
  m_hStopEvent = nullptr;
  m_pszUrl.reset();
}

void CInternetConnection::PushHooks(HookLayer& layer) {
  std::lock_guard hold(m_gate->lock);
  layer.below = m_hookLayers;
  m_hookLayers = &layer;
}

// Expects `layer` to be the top one, which holds because handles go in the reverse order of their
// making: with A's layer below B's, B's destruction makes A's the top again.
void CInternetConnection::PopHooks(HookLayer& layer) {
  // Waits for a running hook: the worker holds the lock while in one.
  std::lock_guard hold(m_gate->lock);
  m_hookLayers = layer.below;
}

HRESULT CInternetConnection::MapDestination(const char16_t* url) {
  if (url != nullptr) {
    m_pszUrl.reset();
    const std::size_t length = std::char_traits<char16_t>::length(url);
    m_pszUrl.reset(new (std::nothrow) char16_t[length + 1]);
    // By now the previous URL is already gone, while m_guidDestNet still holds its network.
    if (!m_pszUrl) return E_OUTOFMEMORY;
    std::char_traits<char16_t>::copy(m_pszUrl.get(), url, length + 1);
  }
  return ConnMgrMapURL(m_pszUrl.get(), &m_guidDestNet, nullptr);
}

CONNMGR_CONNECTIONINFO CInternetConnection::BuildRequest(bool probe) const {
  CONNMGR_CONNECTIONINFO request{};
  request.cbSize = sizeof request;
  request.dwParams = probe ? (CONNMGR_PARAM_GUIDDESTNET | CONNMGR_PARAM_MAXCONNLATENCY) : CONNMGR_PARAM_GUIDDESTNET;
  request.dwFlags = m_bHttpProxy != FALSE ? CONNMGR_FLAG_PROXY_HTTP : 0;
  request.dwPriority = CONNMGR_PRIORITY_USERINTERACTIVE;
  request.bExclusive = FALSE;
  // A disabled request makes the manager check whether the connection could be made without making
  // it. That is what separates a probe from a worker's request.
  request.bDisabled = probe ? TRUE : FALSE;
  request.guidDestNet = m_guidDestNet;
  request.ulMaxConnLatency = probe ? kProbeLatencyMs : 0;
  return request;
}

HRESULT CInternetConnection::ProbeConnection(const char16_t* url, BOOL httpProxy) {
  const HRESULT mapped = MapDestination(url);
  // Stored before the mapping is checked, so the choice changes even when the call fails.
  m_bHttpProxy = httpProxy;
  if (FAILED(mapped)) return mapped;

  const CONNMGR_CONNECTIONINFO request = BuildRequest(true);
  HANDLE probe = nullptr;
  const HRESULT established = ConnMgrEstablishConnection(&request, &probe);
  if (FAILED(established)) return established;

  HRESULT result = established;
  // The order matters: with both signalled, the wait returns the lowest index, so a status that
  // has arrived wins over a cancel. Without a cancel event only the probe is waited for, since a
  // null handle would fail the whole wait.
  const HANDLE waits[] = {probe, m_hProbeCancel};
  const DWORD waited = m_hProbeCancel != nullptr ? WaitForMultipleObjects(2, waits, FALSE, kProbeWaitMs)
                                                 : WaitForSingleObject(probe, kProbeWaitMs);
  switch (waited) {
    case WAIT_OBJECT_0: {
      DWORD status = 0;
      const HRESULT read = ConnMgrConnectionStatus(probe, &status);
      // CONNECTIONDISABLED counts as available because the probe's request was itself disabled.
      if (SUCCEEDED(read) && (status == CONNMGR_STATUS_CONNECTED || status == CONNMGR_STATUS_CONNECTIONDISABLED)) {
        QueryProxy(probe);
        result = S_OK;
      } else {
        result = S_FALSE;
      }
      break;
    }
    case WAIT_OBJECT_0 + 1:  // cancelled
    case WAIT_TIMEOUT: result = E_FAIL; break;
    default: break;
  }
  // Reached from every case above, so a probe that timed out or was cancelled gives its request
  // back too.
  ConnMgrReleaseConnection(probe, 0);
  return result;
}

HRESULT CInternetConnection::StartConnecting(const char16_t* url, BOOL httpProxy) {
  const HRESULT mapped = MapDestination(url);
  m_bHttpProxy = httpProxy;
  if (m_hStopEvent == nullptr) return E_INVALIDARG;
  if (FAILED(mapped)) return mapped;
  // Placed after both checks, so a URL that cannot be mapped leaves the running worker alone.
  StopWorker();

  // The request is built here, not on the worker, so that a probe mapping
  // a URL meanwhile cannot change it under the worker.
  auto worker = std::make_shared<ConnectionWorker>(m_gate, BuildRequest(false), m_hStopEvent);
  m_hWorker = worker->Start(worker);
  if (m_hWorker == nullptr) return E_FAIL;
  // Kept only once the thread runs; after a failed start both m_hWorker and m_worker are empty,
  // and StopWorker has nothing to do.
  m_worker = std::move(worker);
  return S_OK;
}

HRESULT CInternetConnection::StopWorker() {
  if (m_hWorker != nullptr) {
    if (m_worker) m_worker->RequestStop();
    SetEvent(m_hStopEvent);
    // The worker closes this handle as it ends; a wait on a handle already
    // closed fails at once, which means the same here.
    WaitForSingleObject(m_hWorker, kStopWaitMs);
    // Done whether the wait succeeded or ran out; it is what keeps a late worker from calling
    // further hooks.
    if (m_worker) m_worker->Forget();
    m_hWorker = nullptr;
    m_worker.reset();
  }
  return S_OK;
}

BOOL CInternetConnection::QueryProxy(HANDLE connection) {
  // Filled on the side and stored whole, so that a reader never sees half
  // of one query, and so that the credentials are gone before it is stored.
  PROXY_CONFIG proxy{};
  proxy.dwType = CONNMGR_FLAG_PROXY_HTTP;
  const HRESULT asked = ConnMgrProviderMessage(connection, &IID_ConnPrv_IProxyExtension, nullptr, 0, 0,
                                               reinterpret_cast<BYTE*>(&proxy), sizeof proxy);
  WipeCredentials(proxy);
  // The type was preset to HTTP before the call, so a failed call could leave it matching; success
  // has to be tested as well.
  const BOOL found = SUCCEEDED(asked) && proxy.dwType == CONNMGR_FLAG_PROXY_HTTP ? TRUE : FALSE;
  std::lock_guard hold(m_proxyLock);
  // Stored even when no HTTP proxy was found, so readers must check `found` before using the
  // record.
  m_proxy = proxy;
  m_bProxyFound = found;
  return found;
}

CInternetConnection::ProxySnapshot CInternetConnection::Proxy() const {
  std::lock_guard hold(m_proxyLock);
  return {m_bProxyFound, m_proxy};
}

HRESULT CInternetConnection::Reports::OnWorkerReport(Report report, WorkerState& state) {
  return connection_.TakeReport(report, state);
}

HRESULT CInternetConnection::TakeReport(ConnectionReports::Report report, ConnectionReports::WorkerState& state) {
  using Report = ConnectionReports::Report;
  m_hConnection = state.connection;
  m_dwStatus = state.status;
  m_bCacheConnection = state.cache;
  HRESULT result = S_OK;
  switch (report) {
    case Report::ConnectionFailed: result = CallHook(Hook::ConnectionFailed); break;
    case Report::StatusChange: result = CallHook(Hook::StatusChange, state.status); break;
    case Report::WorkerExit: result = CallHook(Hook::WorkerExit); break;
    case Report::Connecting:  // only the worker fields
    case Report::Released: break;
  }
  // Lets a hook steer the worker: after a disconnect OnStatusChange sets m_bCacheConnection to 1,
  // and the worker gets that value back here.
  state.status = m_dwStatus;
  state.cache = m_bCacheConnection;
  return result;
}

HRESULT CInternetConnection::CallHook(Hook hook, DWORD status) {
  const HookLayer* top = m_hookLayers;
  if (top != nullptr) return top->call(top->object, hook, status);
  // Goes through the handle's qualified calls even for this class's own hooks, so the virtual
  // table is not consulted.
  return HookHandle<CInternetConnection>::Call(this, hook, status);
}

// Goes back through CallHook instead of calling the hooks directly, so a derived class that
// overrides only OnConnected still has its version run. A status with neither the end bit nor the
// connected value returns S_OK, and the watch goes on.
HRESULT CInternetConnection::OnStatusChange(DWORD status) {
  if ((status & kStatusEndBit) != 0) {
    HRESULT result;
    if (status == CONNMGR_STATUS_DISCONNECTED) {
      result = CallHook(Hook::Disconnected);
      // Set after the hook, so it replaces any cache value the hook chose.
      m_bCacheConnection = 1;
    } else {
      result = CallHook(Hook::ConnectionFailed);
      m_bCacheConnection = 0;
    }
    return result;
  }
  if (status == CONNMGR_STATUS_CONNECTED) return CallHook(Hook::Connected);
  return S_OK;
}

// The connection-error report for the status in m_dwStatus.
HRESULT CInternetConnection::OnConnectionFailed() {
  platform::ReportConnectionError(m_dwStatus);
  return E_FAIL;
}

HRESULT CInternetConnection::OnConnected() {
  // The result is dropped on purpose: a connection without an HTTP proxy is still a good one, and
  // the watch must continue.
  QueryProxy(m_hConnection);
  return S_OK;
}

// A nonzero result, so the worker stops watching a connection that is gone.
HRESULT CInternetConnection::OnDisconnected() { return E_FAIL; }

HRESULT CInternetConnection::OnWorkerExit() { return S_OK; }
