// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// How the user-interface thread waits for work that blocks (a connection
// wait, a download) inside one command that stays synchronous for the user.
// The window's realisation runs the work on a thread of its own and keeps
// the window drawn meanwhile, turns away the user's input, shows a progress
// window with a Cancel button once the command has lasted about half a
// second, and hides it again before Run returns. Nothing of the program
// runs on the user-interface thread while it waits.
class BlockingWait {
 public:
  // Reading: a kept file, which may lie on a disk that stalls.
  enum class Stage { Connecting, Downloading, Reading };

  virtual ~BlockingWait() = default;

  // A command begins or ends; the half second counts from BeginCommand.
  virtual void BeginCommand() = 0;
  virtual void EndCommand() = 0;

  // Runs `work` to its end and returns then. When the user cancels, `cancel`
  // runs on the user-interface thread while the work still runs: it is to
  // make the work end at once. Run returns only after the work has ended.
  virtual void Run(Stage stage, const std::function<void()>& work, const std::function<void()>& cancel) = 0;

  // From the work, on its thread: the body bytes received so far.
  virtual void Report(std::uint64_t received) = 0;

 protected:
  BlockingWait() = default;
  BlockingWait(const BlockingWait&) = default;
  BlockingWait& operator=(const BlockingWait&) = default;
};

}  // namespace platform
