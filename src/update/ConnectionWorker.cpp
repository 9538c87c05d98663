// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/ConnectionWorker.h"

#include <memory>

#include "platform/threads/Threads.h"

HANDLE CInternetConnection::Worker::Start(const std::shared_ptr<Worker>& self) {
  std::lock_guard hold(handoff_);
  auto argument = std::make_unique<std::shared_ptr<Worker>>(self);
  const HANDLE thread = CreateThread(&Worker::Entry, argument.get());
  if (thread == nullptr) return nullptr;
  argument.release();  // now owned by the thread
  ownHandle_ = thread;
  return thread;
}

DWORD CInternetConnection::Worker::Entry(void* argument) {
  if (argument == nullptr) return static_cast<DWORD>(-1);
  const std::unique_ptr<std::shared_ptr<Worker>> worker(static_cast<std::shared_ptr<Worker>*>(argument));
  if (!*worker) return static_cast<DWORD>(-1);
  return (*worker)->WorkerMain();
}

template <class Call>
bool CInternetConnection::Worker::WithOwner(Call&& call) {
  std::lock_guard hold(gate_->lock);
  CInternetConnection* owner = gate_->owner;
  if (owner == nullptr || forgotten_.load()) return false;
  owner->m_hConnection = connection_;
  owner->m_dwStatus = status_;
  owner->m_bCacheConnection = cache_;
  call(*owner);
  status_ = owner->m_dwStatus;
  cache_ = owner->m_bCacheConnection;
  return true;
}

DWORD CInternetConnection::Worker::WorkerMain() {
  HANDLE own;
  {
    std::lock_guard hold(handoff_);
    own = ownHandle_;
  }

  HANDLE connection = nullptr;
  const HRESULT requested = ConnMgrEstablishConnection(&request_, &connection);
  if (FAILED(requested)) {
    // The report then shows why the request was refused.
    status_ = static_cast<DWORD>(requested);
    WithOwner([](CInternetConnection& owner) { owner.CallHook(Hook::ConnectionFailed); });
    cache_ = 0;
  } else {
    connection_ = connection;
    const bool watching =
        WithOwner([](CInternetConnection& owner) { owner.CallHook(Hook::Connecting); });
    if (watching) {
      // A stop signal left from before must not end this worker; one meant
      // for it is in stopRequested_ as well.
      ResetEvent(stopEvent_);
      Watch();
    }
  }

  WithOwner([](CInternetConnection& owner) { owner.CallHook(Hook::WorkerExit); });
  if (connection_ != nullptr) {
    ConnMgrReleaseConnection(connection_, static_cast<LONG>(cache_));
    connection_ = nullptr;
    WithOwner([](CInternetConnection&) {});  // clears the object's m_hConnection
  }
  CloseHandle(own);
  return status_;
}

void CInternetConnection::Worker::Watch() {
  for (;;) {
    if (stopRequested_.load() || forgotten_.load()) return;
    const HANDLE handles[2] = {connection_, stopEvent_};
    const DWORD woke = WaitForMultipleObjects(2, handles, FALSE, INFINITE);
    if (woke != WAIT_OBJECT_0) {
      ResetEvent(stopEvent_);
      // A wait that failed leaves the connection's state unknown.
      if (woke != WAIT_OBJECT_0 + 1) cache_ = 0;
      return;
    }
    DWORD status = 0;
    const HRESULT read = ConnMgrConnectionStatus(connection_, &status);
    if (FAILED(read)) {
      status_ = static_cast<DWORD>(read);
      cache_ = 0;
      return;
    }
    status_ = status;
    HRESULT result = S_OK;
    const bool called = WithOwner(
        [&result, status](CInternetConnection& owner) { result = owner.CallHook(Hook::StatusChange, status); });
    if (!called || result != S_OK) return;
  }
}
