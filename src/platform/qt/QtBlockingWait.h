// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/threads/BlockingWait.h"

class QProgressDialog;
class QWidget;

namespace platform {

class ThreadWake;

// The window's BlockingWait. The work runs on a thread of its own; the
// user-interface thread waits in a local event loop, so the window is drawn
// and answers the window system, while user input and close requests reach
// nothing but the progress window. That window ("Connecting…", or
// "Downloading…" with the bytes received) is modal to `window` and appears
// once the command has lasted kShowAfterMs.
//
// The work's thread never calls into Qt: it wakes the waiting loop through
// a file descriptor, so that no Qt object is shared between the threads.
class QtBlockingWait final : public BlockingWait {
 public:
  static constexpr int kShowAfterMs = 500;

  // `window` may be null (the progress window is then modal to the whole
  // application) and may go away before this object.
  QtBlockingWait(QWidget* window, QString title);
  ~QtBlockingWait() override;
  QtBlockingWait(const QtBlockingWait&) = delete;
  QtBlockingWait& operator=(const QtBlockingWait&) = delete;

  void BeginCommand() override;
  void EndCommand() override;
  void Run(Stage stage, const std::function<void()>& work, const std::function<void()>& cancel) override;
  void Report(std::uint64_t received) override;

 private:
  class Worker;
  QProgressDialog& Progress();
  void ShowStage(Stage stage);

  QPointer<QWidget> window_;
  QString title_;
  QPointer<QProgressDialog> progress_;
  QElapsedTimer clock_;
  std::unique_ptr<ThreadWake> wake_;
  std::unique_ptr<Worker> worker_;  // made at the first wait; goes before wake_
  std::atomic<std::uint64_t> received_{0};
  std::atomic<bool> reportPending_{false};
};

}  // namespace platform
