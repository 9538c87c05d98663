// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/ScriptedConnectionManager.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/threads/Threads.h"

namespace doubles {
namespace {

// How long a held request waits for the test before it gives up and fails.
constexpr auto kHoldBound = std::chrono::seconds(60);

}  // namespace

// Plays the connection manager from a script: tests set the answers, the program's calls use them
// up, and each call is recorded for later checks. A call that the script does not provide for
// fails the test and returns E_FAIL. An open connection lives in live_ from a successful
// EstablishConnection until ReleaseConnection, with its unread status steps under its handle. The
// lock guards script, records and connections alike, since program and test may run on different
// threads.
ScriptedConnectionManager::ScriptedConnectionManager() {
  installed_.emplace(platform::InstalledServices().With(&platform::PlatformServices::connectionManager, this));
}

ScriptedConnectionManager::~ScriptedConnectionManager() {
  // Uninstalled first, so that the program no longer finds this object among the services while it
  // is being taken down.
  installed_.reset();
  std::lock_guard guard(lock_);
  if (!live_.empty()) ADD_FAILURE() << live_.size() << " scripted connection(s) never released";
  // Closes what the program left open, so a failing test does not leak its event handles into the
  // next.
  for (const auto& entry : live_) CloseHandle(entry.first);
}

void ScriptedConnectionManager::AnswerMap(HRESULT result, GUID network) {
  std::lock_guard guard(lock_);
  mapAnswer_ = {result, network};
}

void ScriptedConnectionManager::QueueProbe(ScriptedConnection answer, bool repeat) {
  std::lock_guard guard(lock_);
  probes_.answers.push_back(std::move(answer));
  // The flag belongs to the queue and not to the answer, so the latest call decides for the whole
  // queue.
  probes_.repeatLast = repeat;
}

void ScriptedConnectionManager::QueueConnection(ScriptedConnection answer, bool repeat) {
  std::lock_guard guard(lock_);
  connections_.answers.push_back(std::move(answer));
  connections_.repeatLast = repeat;
}

void ScriptedConnectionManager::AnswerProxy(HRESULT result, const PROXY_CONFIG& written) {
  std::lock_guard guard(lock_);
  proxyAnswer_ = {result, written};
}

void ScriptedConnectionManager::PushStatus(HANDLE connection, StatusStep step) {
  std::lock_guard guard(lock_);
  const auto found = live_.find(connection);
  if (found == live_.end()) {
    ADD_FAILURE() << "status pushed to a connection that is not open";
    return;
  }
  found->second.push_back(step);
  // Signals only when the queue was empty before. If older steps are still unread,
  // ConnectionStatus signals again after each read until none is left.
  if (found->second.size() == 1) SetEvent(connection);
}

void ScriptedConnectionManager::ReleaseHeldRequests() {
  {
    std::lock_guard guard(lock_);
    // Stays set, so a held request that arrives later does not wait either.
    heldReleased_ = true;
  }
  changed_.notify_all();
}

std::vector<ConnectionCall> ScriptedConnectionManager::Calls() const {
  std::lock_guard guard(lock_);
  return calls_;
}

std::vector<ConnectionCall> ScriptedConnectionManager::CallsOf(CallKind kind) const {
  std::vector<ConnectionCall> selected;
  // Works on the copy that Calls returns and so must not hold the lock itself.
  for (const ConnectionCall& call : Calls()) {
    if (call.kind == kind) selected.push_back(call);
  }
  return selected;
}

std::size_t ScriptedConnectionManager::OpenConnections() const {
  std::lock_guard guard(lock_);
  return live_.size();
}

bool ScriptedConnectionManager::WaitUntil(const std::function<bool(const std::vector<ConnectionCall>&)>& done,
                                          std::chrono::milliseconds bound) const {
  return testing_support::WaitUntil(
      [&] {
        std::lock_guard guard(lock_);
        // The condition runs with the lock held. It must look only at the vector it is given;
        // calling Calls from it would take the same lock again.
        return done(calls_);
      },
      bound);
}

bool ScriptedConnectionManager::WaitForCalls(CallKind kind, std::size_t count, std::chrono::milliseconds bound) const {
  return WaitUntil(
      [kind, count](const std::vector<ConnectionCall>& calls) {
        std::size_t seen = 0;
        for (const ConnectionCall& call : calls) seen += call.kind == kind ? 1 : 0;
        return seen >= count;
      },
      bound);
}

// Does not lock; each caller already holds the lock.
void ScriptedConnectionManager::Record(ConnectionCall call) { calls_.push_back(std::move(call)); }

std::optional<ScriptedConnection> ScriptedConnectionManager::NextAnswer(Queue& queue) {
  if (queue.answers.empty()) return std::nullopt;
  ScriptedConnection answer = queue.answers.front();
  // The last answer is kept when repeating. With A and B queued, the calls get A, B, B and so on;
  // without repeating they get A, B and then nothing, which the caller reports as unscripted.
  if (queue.answers.size() > 1 || !queue.repeatLast) queue.answers.pop_front();
  return answer;
}

HRESULT ScriptedConnectionManager::MapUrl(const char16_t* url, GUID* network, DWORD* index) {
  std::lock_guard guard(lock_);
  ConnectionCall call;
  call.kind = CallKind::MapUrl;
  if (url != nullptr) call.url = url;
  call.indexGiven = index != nullptr;
  if (!mapAnswer_) {
    ADD_FAILURE() << "unscripted ConnMgrMapURL";
    call.result = E_FAIL;
  } else {
    call.result = mapAnswer_->first;
    // The network is written only on success. The scripted answer is not used up and serves each
    // URL alike.
    if (SUCCEEDED(call.result) && network != nullptr) *network = mapAnswer_->second;
  }
  const HRESULT result = call.result;
  Record(std::move(call));
  return result;
}

HRESULT ScriptedConnectionManager::EstablishConnection(const CONNMGR_CONNECTIONINFO* request, HANDLE* connection) {
  std::unique_lock guard(lock_);
  ConnectionCall call;
  call.kind = CallKind::Establish;
  if (request != nullptr) call.request = *request;
  // A request with bDisabled set is a probe and draws from a queue of its own, so probes do not
  // use up the answers meant for real connections.
  const bool probe = request != nullptr && request->bDisabled != FALSE;
  std::optional<ScriptedConnection> answer = NextAnswer(probe ? probes_ : connections_);
  if (request == nullptr || connection == nullptr || !answer) {
    ADD_FAILURE() << "unscripted ConnMgrEstablishConnection (" << (probe ? "probe" : "connection") << ")";
    call.result = E_FAIL;
    Record(std::move(call));
    return E_FAIL;
  }
  call.result = answer->result;
  // Remembers the position and not a reference: other calls may be recorded during the wait below,
  // and the vector may move its elements as it grows.
  const std::size_t recorded = calls_.size();
  Record(call);

  // The call is already recorded, so a test can wait for it and then release it. Waiting gives up
  // the lock, which lets ReleaseHeldRequests and other calls through. After the time limit the
  // test fails, but the request still goes on to its answer.
  if (answer->hold && !changed_.wait_for(guard, kHoldBound, [this] { return heldReleased_; })) {
    ADD_FAILURE() << "a held connection request was never released";
  }
  // A failed request opens nothing: no handle is created and the caller's variable keeps its
  // value.
  if (FAILED(answer->result)) return answer->result;

  // The event is itself the connection handle, so the program can wait on it for a change of
  // status.
  HANDLE handle = CreateEventW(FALSE, FALSE);
  live_[handle] = std::deque<StatusStep>(answer->statuses.begin(), answer->statuses.end());
  if (!answer->statuses.empty()) SetEvent(handle);
  // The handle is known only now, so it is added to the record made before the wait.
  calls_[recorded].connection = handle;
  *connection = handle;
  return answer->result;
}

HRESULT ScriptedConnectionManager::ConnectionStatus(HANDLE connection, DWORD* status) {
  std::lock_guard guard(lock_);
  ConnectionCall call;
  call.kind = CallKind::Status;
  call.connection = connection;
  const auto found = live_.find(connection);
  if (found == live_.end() || found->second.empty() || status == nullptr) {
    ADD_FAILURE() << (found == live_.end() ? "status read of a connection that is not open" : "unscripted status read");
    call.result = E_FAIL;
  } else {
    const StatusStep step = found->second.front();
    found->second.pop_front();
    // One signal is given for each unread step. With two scripted steps, EstablishConnection
    // signals the first and this line the second; after the second read there is no signal, and a
    // third read fails the test.
    if (!found->second.empty()) SetEvent(connection);
    call.result = step.readResult;
    // A step whose read fails leaves the caller's status untouched.
    if (SUCCEEDED(step.readResult)) *status = step.status;
  }
  const HRESULT result = call.result;
  Record(std::move(call));
  return result;
}

HRESULT ScriptedConnectionManager::ProviderMessage(HANDLE connection, const GUID* provider, DWORD* index,
                                                   DWORD message1, DWORD message2, BYTE* parameters, ULONG size) {
  std::lock_guard guard(lock_);
  ConnectionCall call;
  call.kind = CallKind::ProviderMessage;
  call.connection = connection;
  if (provider != nullptr) call.provider = *provider;
  call.indexGiven = index != nullptr;
  call.message1 = message1;
  call.message2 = message2;
  call.size = size;
  const bool fits = parameters != nullptr && size == sizeof(PROXY_CONFIG);
  // Keeps the leading bytes as the program sent them, because the answer below overwrites the same
  // buffer. A buffer of the wrong size is neither read nor written.
  if (fits) std::memcpy(&call.proxyTypeIn, parameters, sizeof call.proxyTypeIn);
  if (!proxyAnswer_ || !fits || !live_.contains(connection)) {
    ADD_FAILURE() << (!live_.contains(connection) ? "provider message for a connection that is not open"
                                                  : "unscripted or malformed provider message");
    call.result = E_FAIL;
  } else {
    // Written whatever the scripted result is, so a test can pair a failure with a filled buffer.
    std::memcpy(parameters, &proxyAnswer_->second, sizeof(PROXY_CONFIG));
    call.result = proxyAnswer_->first;
  }
  const HRESULT result = call.result;
  Record(std::move(call));
  return result;
}

HRESULT ScriptedConnectionManager::ReleaseConnection(HANDLE connection, LONG cache) {
  std::lock_guard guard(lock_);
  ConnectionCall call;
  call.kind = CallKind::Release;
  call.connection = connection;
  call.cache = cache;
  // Erasing finds nothing for an unknown handle or a second release, so the handle is then not
  // closed again.
  if (live_.erase(connection) == 0) {
    ADD_FAILURE() << "release of a connection that is not open";
    call.result = E_INVALIDARG;
  } else {
    CloseHandle(connection);
  }
  const HRESULT result = call.result;
  Record(std::move(call));
  return result;
}

}  // namespace doubles
