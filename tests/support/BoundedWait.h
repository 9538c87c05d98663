// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <thread>

namespace testing_support {

// How long a test waits for another thread before it calls the wait failed:
// far beyond a healthy run, even under the sanitizers on a busy machine, so
// that only a hang fails it.
inline constexpr std::chrono::milliseconds kWaitBound = std::chrono::seconds(20);

// Waits until `done()` holds, looking again every millisecond, for at most
// `bound`; false when it never held. `done` takes whatever lock guards what
// it reads.
template <class Done>
bool WaitUntil(Done done, std::chrono::milliseconds bound = kWaitBound) {
  const auto until = std::chrono::steady_clock::now() + bound;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace testing_support
