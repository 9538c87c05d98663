// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The worker thread of CInternetConnection. Private to the class's sources.

#include <atomic>
#include <mutex>

#include "update/CInternetConnection.h"

// The way from a worker to its object. The object clears `owner` under the
// lock as it is destroyed, and each class's handle takes its hooks off
// `hooks` under the lock as that class's part goes; the worker calls hooks
// only while it holds the lock and finds the owner set, so no hook runs on
// a destroyed part of the object.
struct CInternetConnection::HookGate {
  std::mutex lock;
  CInternetConnection* owner = nullptr;
  HookLayer* hooks = nullptr;  // the top layer; null: the object's own hooks
};

// One run of the worker. Everything the thread needs lives here, shared by
// the object (while it knows the worker) and the thread, so that a worker
// that has been forgotten, or whose object is gone, finishes on this block
// alone: it releases its connection, closes its own handle and ends.
class CInternetConnection::Worker {
 public:
  Worker(std::shared_ptr<HookGate> gate, const CONNMGR_CONNECTIONINFO& request, HANDLE stopEvent)
      : gate_(std::move(gate)), request_(request), stopEvent_(stopEvent) {}

  // Starts the thread; its handle, or null. The thread learns its own
  // handle only after it has been stored here.
  HANDLE Start(const std::shared_ptr<Worker>& self);

  // Marks this run as told to stop, before the stop event is signalled: a
  // worker that missed the signal still sees the request before it waits.
  void RequestStop() { stopRequested_.store(true); }

  // The object no longer knows this worker: no more hooks from it.
  void Forget() { forgotten_.store(true); }

 private:
  static DWORD Entry(void* argument);
  DWORD WorkerMain();
  void Watch();

  // Runs `call` on the object under the hook lock, with the object's worker
  // fields set from this run before and taken back after. False when there
  // is no object to call.
  template <class Call>
  bool WithOwner(Call&& call);

  std::shared_ptr<HookGate> gate_;
  const CONNMGR_CONNECTIONINFO request_;
  const HANDLE stopEvent_;  // a copy: handle values are never reused, so a closed one just fails

  std::mutex handoff_;  // held by Start until ownHandle_ is stored
  HANDLE ownHandle_ = nullptr;

  std::atomic<bool> stopRequested_{false};
  std::atomic<bool> forgotten_{false};

  // Touched by the worker thread only.
  HANDLE connection_ = nullptr;
  DWORD status_ = 0;
  // A worker stopped before any disconnection or failure releases its
  // connection for caching: it was healthy when it was let go.
  DWORD cache_ = 1;
};
