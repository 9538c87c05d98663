// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's threads: every thread it starts is started here, joined by
// the object that owns it or left to end on its own.

#include <functional>
#include <thread>

namespace platform {

// A thread that its owner joins. Going out of scope, or taking another
// thread, joins the one it holds first, so a thread never outlives the
// object that started it by accident.
class Thread {
 public:
  Thread() = default;
  ~Thread() { Join(); }
  Thread(Thread&& other) noexcept = default;
  Thread& operator=(Thread&& other) noexcept;
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  // Runs `work` on a new thread. False when none could be started: `work`
  // then never runs. A thread that is held already is joined first.
  [[nodiscard]] bool Start(std::function<void()> work);

  // From a successful Start until Join.
  bool Joinable() const { return thread_.joinable(); }
  // Waits for the work to end; nothing when no thread is held.
  void Join();

 private:
  std::thread thread_;
};

// Runs `work` on a new thread that nobody joins: it ends on its own, and
// must not touch anything that may go before it. False when no thread could
// be started: `work` then never runs.
[[nodiscard]] bool StartDetached(std::function<void()> work);

}  // namespace platform
