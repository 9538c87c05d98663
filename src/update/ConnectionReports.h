// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <mutex>

#include "platform/types/WinTypes.h"

// What a connection worker (ConnectionWorker.h) tells the connection that
// started it (CInternetConnection, through an object of its own), so that
// the worker needs nothing of that class but this.
class ConnectionReports {
 public:
  enum class Report {
    ConnectionFailed,  // the request was refused; `status` says why
    Connecting,        // the request was accepted
    StatusChange,      // the connection's status changed to `status`
    WorkerExit,        // the worker is about to release its connection and end
    Released,          // the connection has been released: `connection` is null
  };

  // The worker's own state, handed over with each report; the object may
  // change the status and the cache value, which the worker takes back.
  struct WorkerState {
    HANDLE connection = nullptr;  // the connection the worker holds
    DWORD status = 0;             // the last status read, or the failure of that read
    DWORD cache = 1;              // the cache value it releases the connection with
  };

  // Runs on the worker's thread, under the gate's lock. The result of a
  // StatusChange other than 0 ends the watch; the others' are not used.
  virtual HRESULT OnWorkerReport(Report report, WorkerState& state) = 0;

 protected:
  ConnectionReports() = default;
  ~ConnectionReports() = default;
  ConnectionReports(const ConnectionReports&) = default;
  ConnectionReports& operator=(const ConnectionReports&) = default;
};

// The way from a worker to its object, shared by the object and every worker
// it started, so that a worker that outlives the object finds out without
// touching it. The object clears `owner` under the lock as it is destroyed;
// a worker reports only while it holds the lock and finds the owner set.
struct ConnectionGate {
  std::mutex lock;
  ConnectionReports* owner = nullptr;
};
