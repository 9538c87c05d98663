// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/ConnectionWorker.h"

#include <memory>

#include "platform/threads/Threads.h"

using Report = ConnectionReports::Report;

// The lock is held across CreateThread because the new thread may run at once: WorkerMain takes
// the same lock first, so it cannot read ownHandle_ before it is stored here. If no thread starts,
// the unique_ptr frees the argument.
HANDLE ConnectionWorker::Start(const std::shared_ptr<ConnectionWorker>& self) {
  std::lock_guard hold(handoff_);
  auto argument = std::make_unique<std::shared_ptr<ConnectionWorker>>(self);
  const HANDLE thread = CreateThread(&ConnectionWorker::Entry, argument.get());
  if (thread == nullptr) return nullptr;
  (void)argument.release();  // now owned by the thread
  ownHandle_ = thread;
  return thread;
}

DWORD ConnectionWorker::Entry(void* argument) {
  if (argument == nullptr) return static_cast<DWORD>(-1);
  // Takes over the heap copy made by Start; this reference keeps the block alive until WorkerMain
  // has returned, even if the object has dropped its own.
  const std::unique_ptr<std::shared_ptr<ConnectionWorker>> worker(
      static_cast<std::shared_ptr<ConnectionWorker>*>(argument));
  if (!*worker) return static_cast<DWORD>(-1);
  return (*worker)->WorkerMain();
}

// The lock stays held during the call, so the owner cannot be cleared halfway through a report.
// When this returns false, `result` is left untouched.
bool ConnectionWorker::Tell(Report report, HRESULT* result) {
  std::lock_guard hold(gate_->lock);
  ConnectionReports* owner = gate_->owner;
  if (owner == nullptr || forgotten_.load()) return false;
  const HRESULT told = owner->OnWorkerReport(report, state_);
  if (result != nullptr) *result = told;
  return true;
}

DWORD ConnectionWorker::WorkerMain() {
  HANDLE own;
  {
    std::lock_guard hold(handoff_);
    own = ownHandle_;
  }

  HANDLE connection = nullptr;
  const HRESULT requested = ConnMgrEstablishConnection(&request_, &connection);
  if (FAILED(requested)) {
    // The report then shows why the request was refused.
    state_.status = static_cast<DWORD>(requested);
    Tell(Report::ConnectionFailed);
    state_.cache = 0;
  } else {
    state_.connection = connection;
    if (Tell(Report::Connecting)) {
      // A stop signal left from before must not end this worker; one meant
      // for it is in stopRequested_ as well.
      ResetEvent(stopEvent_);
      Watch();
    }
  }

  Tell(Report::WorkerExit);
  // Null after a refused request, which therefore ends without a release or a Released report.
  if (state_.connection != nullptr) {
    ConnMgrReleaseConnection(state_.connection, static_cast<LONG>(state_.cache));
    state_.connection = nullptr;
    Tell(Report::Released);  // clears the object's m_hConnection
  }
  CloseHandle(own);
  return state_.status;
}

void ConnectionWorker::Watch() {
  for (;;) {
    if (stopRequested_.load() || forgotten_.load()) return;
    const HANDLE handles[2] = {state_.connection, stopEvent_};
    // If both handles are signalled, the lower index wins: the status change is reported first,
    // and the stop is then found in stopRequested_ on the next pass.
    const DWORD woke = WaitForMultipleObjects(2, handles, FALSE, INFINITE);
    if (woke != WAIT_OBJECT_0) {
      ResetEvent(stopEvent_);
      // A wait that failed leaves the connection's state unknown.
      if (woke != WAIT_OBJECT_0 + 1) state_.cache = 0;
      return;
    }
    DWORD status = 0;
    const HRESULT read = ConnMgrConnectionStatus(state_.connection, &status);
    if (FAILED(read)) {
      state_.status = static_cast<DWORD>(read);
      state_.cache = 0;
      return;
    }
    state_.status = status;
    HRESULT result = S_OK;
    // Compared with S_OK rather than tested with FAILED, so a success code such as S_FALSE (1)
    // ends the watch too.
    if (!Tell(Report::StatusChange, &result) || result != S_OK) return;
  }
}
