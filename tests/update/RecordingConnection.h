// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "support/BoundedWait.h"
#include "update/CInternetConnection.h"

namespace connection_tests {

// What the hooks saw, in order, on whichever thread; outlives the object.
class HookLog {
 public:
  // The connection's hooks may call this from another thread, so the append happens under the
  // lock.
  void Add(std::string entry) {
    std::lock_guard guard(lock_);
    entries_.push_back(std::move(entry));
  }
  std::vector<std::string> Entries() const {
    std::lock_guard guard(lock_);
    return entries_;
  }
  // Compares whole strings, so "status 1" does not count "status 10". It works on the copy that
  // Entries() returns and must not hold lock_ itself, since a std::mutex cannot be locked twice by
  // one thread.
  std::size_t Count(const std::string& entry) const {
    std::size_t seen = 0;
    for (const std::string& e : Entries()) seen += e == entry ? 1 : 0;
    return seen;
  }
  // Waits, bounded, until `entry` has been added `times` times.
  bool WaitFor(const std::string& entry, std::size_t times = 1,
               std::chrono::milliseconds bound = testing_support::kWaitBound) const {
    // At least `times` rather than exactly, so a hook that fires again between two checks cannot
    // make the wait miss its goal.
    return testing_support::WaitUntil([&] { return Count(entry) >= times; }, bound);
  }

 private:
  mutable std::mutex lock_;
  std::vector<std::string> entries_;
};

// A connection whose hooks write to a log and then do what the base does.
class RecordingConnection : public CInternetConnection {
 public:
  explicit RecordingConnection(std::shared_ptr<HookLog> log = std::make_shared<HookLog>()) : log_(std::move(log)) {}

  HookLog& Log() const { return *log_; }
  HANDLE StopEvent() const { return m_hStopEvent; }
  HANDLE Worker() const { return m_hWorker; }

 protected:
  // Here and in the hooks below the entry goes in before the base runs, so a test that has seen it
  // cannot assume the base's work is done.
  HRESULT OnStatusChange(DWORD status) override {
    log_->Add("status " + std::to_string(status));
    return CInternetConnection::OnStatusChange(status);
  }
  HRESULT OnConnectionFailed() override {
    log_->Add("failed");
    return CInternetConnection::OnConnectionFailed();
  }
  HRESULT OnConnected() override {
    log_->Add("connected");
    return CInternetConnection::OnConnected();
  }
  HRESULT OnDisconnected() override {
    log_->Add("disconnected");
    return CInternetConnection::OnDisconnected();
  }
  HRESULT OnWorkerExit() override {
    log_->Add("exit");
    return CInternetConnection::OnWorkerExit();
  }

  std::shared_ptr<HookLog> log_;

 private:
  friend HookHandle<RecordingConnection>;
  // Declared after log_, so it is destroyed first, while the log that the hooks write to still
  // exists.
  HookHandle<RecordingConnection> hooks_{*this};
};

}  // namespace connection_tests
