// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "data/ServicesScope.h"
#include "platform/connection/ConnectionManager.h"
#include "support/BoundedWait.h"

namespace doubles {

// One status read of a scripted connection: a status, or a failed read.
struct StatusStep {
  HRESULT readResult = S_OK;
  DWORD status = CONNMGR_STATUS_UNKNOWN;
};
inline StatusStep Status(DWORD status) { return {S_OK, status}; }
inline StatusStep FailedRead(HRESULT result = E_FAIL) { return {result, 0}; }

// The answer to one connection request.
struct ScriptedConnection {
  HRESULT result = S_OK;  // a failure refuses the request: no handle
  // Played one at a time: the handle is signalled while a step is pending,
  // and each status read takes one. No steps: a handle that stays silent.
  std::vector<StatusStep> statuses;
  // The request blocks inside the manager until ReleaseHeldRequests().
  bool hold = false;
};

enum class CallKind { MapUrl, Establish, Status, ProviderMessage, Release };

// One call as the manager saw it.
struct ConnectionCall {
  CallKind kind = CallKind::MapUrl;
  std::optional<std::u16string> url;  // MapUrl; nullopt for a null URL
  bool indexGiven = false;            // MapUrl, ProviderMessage
  CONNMGR_CONNECTIONINFO request{};   // Establish
  HANDLE connection = nullptr;        // Establish (the handle given out), Status, ProviderMessage, Release
  GUID provider{};                    // ProviderMessage
  DWORD message1 = 0, message2 = 0;   // ProviderMessage
  ULONG size = 0;                     // ProviderMessage
  DWORD proxyTypeIn = 0;              // ProviderMessage: dwType as passed in
  LONG cache = 0;                     // Release
  HRESULT result = S_OK;
};

// A connection manager that plays a script and records every call. It
// installs itself on construction and puts the real manager back on
// destruction. An unscripted call fails the running test and answers
// E_FAIL; a connection never released fails it at destruction.
class ScriptedConnectionManager final : public platform::ConnectionManager {
 public:
  static constexpr GUID kNetwork = {0x0E7D0E7D, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}};

  ScriptedConnectionManager();
  ~ScriptedConnectionManager() override;
  ScriptedConnectionManager(const ScriptedConnectionManager&) = delete;
  ScriptedConnectionManager& operator=(const ScriptedConnectionManager&) = delete;

  // The answer to every ConnMgrMapURL from now on.
  void AnswerMap(HRESULT result, GUID network = kNetwork);
  // Answers to requests that only evaluate (bDisabled TRUE, a probe), in
  // order; with `repeat`, the last one queued also answers every further one.
  void QueueProbe(ScriptedConnection answer, bool repeat = false);
  // Answers to requests that bring a connection up (bDisabled FALSE).
  void QueueConnection(ScriptedConnection answer, bool repeat = false);
  // The answer to every provider message from now on: its result and the
  // record as the provider writes it back.
  void AnswerProxy(HRESULT result, const PROXY_CONFIG& written);

  // Adds a step to a live connection, signalling it when none was pending.
  void PushStatus(HANDLE connection, StatusStep step);
  // Lets every held request return, and those still to come.
  void ReleaseHeldRequests();

  std::vector<ConnectionCall> Calls() const;
  std::vector<ConnectionCall> CallsOf(CallKind kind) const;
  std::size_t OpenConnections() const;
  // Waits, up to `bound`, until `done` holds for the calls so far.
  bool WaitUntil(const std::function<bool(const std::vector<ConnectionCall>&)>& done,
                 std::chrono::milliseconds bound = testing_support::kWaitBound) const;
  bool WaitForCalls(CallKind kind, std::size_t count,
                    std::chrono::milliseconds bound = testing_support::kWaitBound) const;

  HRESULT MapUrl(const char16_t* url, GUID* network, DWORD* index) override;
  HRESULT EstablishConnection(const CONNMGR_CONNECTIONINFO* request, HANDLE* connection) override;
  HRESULT ConnectionStatus(HANDLE connection, DWORD* status) override;
  HRESULT ProviderMessage(HANDLE connection, const GUID* provider, DWORD* index, DWORD message1, DWORD message2,
                          BYTE* parameters, ULONG size) override;
  HRESULT ReleaseConnection(HANDLE connection, LONG cache) override;

 private:
  struct Queue {
    std::deque<ScriptedConnection> answers;
    bool repeatLast = false;
  };
  void Record(ConnectionCall call);  // caller holds lock_
  std::optional<ScriptedConnection> NextAnswer(Queue& queue);

  mutable std::mutex lock_;
  mutable std::condition_variable changed_;
  std::vector<ConnectionCall> calls_;
  std::optional<std::pair<HRESULT, GUID>> mapAnswer_;
  std::optional<std::pair<HRESULT, PROXY_CONFIG>> proxyAnswer_;
  Queue probes_;
  Queue connections_;
  bool heldReleased_ = false;
  std::map<HANDLE, std::deque<StatusStep>> live_;  // pending steps of each open connection
  // This manager for the object's lifetime, over whatever services are
  // installed; withdrawn first thing in the destructor.
  std::optional<ServicesScope> installed_;
};

}  // namespace doubles
