// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The worker thread of CInternetConnection. Private to the class's sources.
// It reaches its object only through ConnectionReports.

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/connection/ConnectionManager.h"
#include "platform/types/WinTypes.h"
#include "update/ConnectionReports.h"

// One run of the worker. Everything the thread needs lives here, shared by
// the object (while it knows the worker) and the thread, so that a worker
// that has been forgotten, or whose object is gone, finishes on this block
// alone: it releases its connection, closes its own handle and ends.
class ConnectionWorker {
 public:
  ConnectionWorker(std::shared_ptr<ConnectionGate> gate, const CONNMGR_CONNECTIONINFO& request, HANDLE stopEvent)
      : gate_(std::move(gate)), request_(request), stopEvent_(stopEvent) {}

  // Starts the thread; its handle, or null. The thread learns its own
  // handle only after it has been stored here.
  HANDLE Start(const std::shared_ptr<ConnectionWorker>& self);

  // Marks this run as told to stop, before the stop event is signalled: a
  // worker that missed the signal still sees the request before it waits.
  void RequestStop() { stopRequested_.store(true); }

  // The object no longer knows this worker: no more reports from it.
  void Forget() { forgotten_.store(true); }

 private:
  static DWORD Entry(void* argument);
  DWORD WorkerMain();
  void Watch();

  // Reports to the object under the gate's lock, with this run's state.
  // False when there is no object to report to; `result` is the report's.
  bool Tell(ConnectionReports::Report report, HRESULT* result = nullptr);

  std::shared_ptr<ConnectionGate> gate_;
  const CONNMGR_CONNECTIONINFO request_;
  const HANDLE stopEvent_;  // a copy: handle values are never reused, so a closed one just fails

  std::mutex handoff_;  // held by Start until ownHandle_ is stored
  HANDLE ownHandle_ = nullptr;

  std::atomic<bool> stopRequested_{false};
  std::atomic<bool> forgotten_{false};

  // Touched by the worker thread only. A worker stopped before any
  // disconnection or failure releases its connection for caching (the
  // state's cache starts at 1): it was healthy when it was let go.
  ConnectionReports::WorkerState state_;
};
