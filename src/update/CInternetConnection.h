// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "platform/connection/ConnectionManager.h"
#include "platform/types/WinTypes.h"
#include "update/ConnectionReports.h"

class ConnectionWorker;

// Brings up and holds the data connection to one destination through the
// connection manager, and reports its status changes through virtual hooks
// that run on a worker thread. Built to be a base class: the rate update
// (CRateUpdater) is one, so that one object is both the update and the
// connection.
//
// Threads: the user-interface thread calls the public operations and the
// destructor; each worker (ConnectionWorker.h) reports to the object on its
// own thread through ConnectionReports, one report at a time, under a lock
// of this object (the hook lock), and each report calls the hooks.
//
// The worker reaches a derived class's hooks only through that class's
// HookHandle (below), never through the object's virtual table, so the
// hooks of a part of the object that is being destroyed are never entered.
class CInternetConnection {
 public:
  CInternetConnection();
  virtual ~CInternetConnection();
  CInternetConnection(const CInternetConnection&) = delete;
  CInternetConnection& operator=(const CInternetConnection&) = delete;

  // Whether a connection to the URL's network is available now, without
  // bringing one up: S_OK (the proxy settings have just been read for it),
  // S_FALSE, or a failure, E_FAIL when the manager gave no status within
  // 400 ms.
  HRESULT ProbeConnection(const char16_t* url, BOOL httpProxy);

  // Stops a running worker, then starts one that requests a connection to
  // the URL's network, holds it and watches it. S_OK when it started.
  HRESULT StartConnecting(const char16_t* url, BOOL httpProxy);

  // Asks the worker to end and waits for it up to 3000 ms; a worker that has
  // not ended by then is forgotten: it finishes on its own and calls no more
  // hooks. Always S_OK.
  HRESULT StopWorker();

  // Reads the HTTP proxy settings of a connection; TRUE when it has an HTTP
  // proxy. The user name and password are wiped before they are kept.
  BOOL QueryProxy(HANDLE connection);

  // Keeps a copy of the URL (null keeps the last one) and maps it to its
  // destination network; the manager's result.
  HRESULT MapDestination(const char16_t* url);

  // The proxy settings of the last connection queried, read consistently
  // from any thread: whether an HTTP proxy was found, and the record.
  struct ProxySnapshot {
    BOOL found = FALSE;
    PROXY_CONFIG config{};
  };
  ProxySnapshot Proxy() const;

 protected:
  // The hooks, called by the worker. A result of 0 lets the worker go on
  // watching; anything else ends the watch. The result of OnWorkerExit is
  // not used.
  virtual HRESULT OnStatusChange(DWORD status);  // dispatches to the hooks below
  virtual HRESULT OnConnectionFailed();          // refused request or failure status: the error report
  virtual HRESULT OnConnected();                 // reads the connection's proxy
  virtual HRESULT OnDisconnected();
  virtual HRESULT OnWorkerExit();

  // How the worker reaches the hooks of T, a class derived from this one
  // that overrides any of them. T declares one as its last member and lets
  // it call the hooks:
  //
  //   friend HookHandle<T>;
  //   HookHandle<T> m_hooks{*this};
  //
  // While the handle lives the worker calls the hooks as T has them. As T's
  // members go, the handle goes first: it waits for a hook that is running
  // and hands the worker back to the hooks of the class below T. A class
  // without a handle of its own gets the hooks of the nearest class below
  // it that has one, or this class's own. T's destructor, when it has one,
  // runs before the handle goes, so it leaves alone what T's hooks use.
  template <class T>
  class HookHandle;

  // The fields marked "worker" are the worker's: its report sets them
  // before the hook, which may read them, and hands back what a hook
  // changed. The others belong to the user-interface thread.
  std::unique_ptr<char16_t[]> m_pszUrl;  // the URL last mapped
  BOOL m_bHttpProxy = FALSE;             // requests ask for a path with an HTTP proxy
  HANDLE m_hConnection = nullptr;        // worker: its connection
  DWORD m_bCacheConnection = 0;          // worker: the cache value it releases the connection with
  GUID m_guidDestNet{};                  // destination network of m_pszUrl
  DWORD m_dwStatus = 0;                  // worker: the last status read, or the failure of that read
  HANDLE m_hStopEvent;                   // automatic reset; signalled to stop the worker
  HANDLE m_hWorker;                      // the running worker's thread; null when none
  // Null, or an event of the derived class: while it is signalled, a probe
  // stops waiting for its status at once and fails as when none came.
  HANDLE m_hProbeCancel = nullptr;

 private:
  enum class Hook { StatusChange, ConnectionFailed, Connected, Disconnected, WorkerExit };

  // One class's hooks, as a handle offers them to the worker: `call` runs
  // hook `hook` (`status` is OnStatusChange's) on the object; `below` is the
  // layer that was on top before this one.
  struct HookLayer {
    HRESULT (*call)(void* object, Hook hook, DWORD status);
    void* object;
    HookLayer* below;
  };
  // Puts a layer on top, or takes the top one off once no hook runs.
  void PushHooks(HookLayer& layer);
  void PopHooks(HookLayer& layer);

  // How a worker reports to this object. An object of its own, made before
  // and destroyed after every worker's last report, so that the worker's
  // virtual call never reads the table of a CInternetConnection that is
  // being destroyed.
  class Reports final : public ConnectionReports {
   public:
    explicit Reports(CInternetConnection& connection) : connection_(connection) {}
    HRESULT OnWorkerReport(Report report, WorkerState& state) override;

   private:
    CInternetConnection& connection_;
  };

  // A worker's report: its state into the worker fields, the hook the
  // report calls, what the hook changed back into the worker's state.
  HRESULT TakeReport(ConnectionReports::Report report, ConnectionReports::WorkerState& state);

  // Calls a hook of the top layer, or this class's own when there is none.
  // The worker holds the hook lock.
  HRESULT CallHook(Hook hook, DWORD status = 0);
  CONNMGR_CONNECTIONINFO BuildRequest(bool probe) const;

  // Written by both threads (a probe and a worker's OnConnected), so kept
  // under their own lock and read through Proxy().
  BOOL m_bProxyFound = FALSE;
  PROXY_CONFIG m_proxy{};
  mutable std::mutex m_proxyLock;

  Reports m_reports{*this};
  // Shared with every worker this object started, so that a worker that
  // outlives the object finds out without touching it; its lock is the
  // hook lock.
  std::shared_ptr<ConnectionGate> m_gate;
  // The top layer of hooks, under the hook lock; null: this class's own.
  HookLayer* m_hookLayers = nullptr;
  std::shared_ptr<ConnectionWorker> m_worker;  // the running worker, with m_hWorker
};

template <class T>
class CInternetConnection::HookHandle {
 public:
  explicit HookHandle(T& owner) : layer_{&Call, &owner, nullptr}, connection_(owner) { connection_.PushHooks(layer_); }
  ~HookHandle() { connection_.PopHooks(layer_); }
  HookHandle(const HookHandle&) = delete;
  HookHandle& operator=(const HookHandle&) = delete;

 private:
  friend CInternetConnection;  // calls its own hooks through Call

  // Qualified calls: the hooks as T has them, whatever the object's virtual
  // table says while a class above T is being destroyed.
  static HRESULT Call(void* object, Hook hook, DWORD status) {
    T& owner = *static_cast<T*>(object);
    switch (hook) {
      case Hook::StatusChange: return owner.T::OnStatusChange(status);
      case Hook::ConnectionFailed: return owner.T::OnConnectionFailed();
      case Hook::Connected: return owner.T::OnConnected();
      case Hook::Disconnected: return owner.T::OnDisconnected();
      case Hook::WorkerExit: return owner.T::OnWorkerExit();
    }
    return S_OK;
  }

  HookLayer layer_;
  CInternetConnection& connection_;
};
