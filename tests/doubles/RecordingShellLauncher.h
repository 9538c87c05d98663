// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "data/ServicesScope.h"
#include "platform/shell/ShellExecute.h"
#include "support/BoundedWait.h"

namespace doubles {

// One effect the program asked of the desktop.
struct ShellStart {
  enum class Effect { ConnectionErrorReport, Browser };
  Effect effect = Effect::ConnectionErrorReport;
  DWORD code = 0;          // the report's
  std::u16string address;  // the browser's
};

// A shell that starts nothing and records every effect asked for. Installs itself on
// construction and puts the desktop's shell back on destruction.
class RecordingShellLauncher final : public platform::ShellLauncher {
 public:
  RecordingShellLauncher();
  ~RecordingShellLauncher() override;
  RecordingShellLauncher(const RecordingShellLauncher&) = delete;
  RecordingShellLauncher& operator=(const RecordingShellLauncher&) = delete;

  // What every start answers from now on (TRUE at first).
  void SetResult(BOOL result);

  std::vector<ShellStart> Starts() const;
  // Waits, up to `bound`, until at least `count` starts were recorded.
  bool WaitForStarts(std::size_t count, std::chrono::milliseconds bound = testing_support::kWaitBound) const;

  BOOL ReportConnectionError(DWORD code) override;
  BOOL OpenInBrowser(const std::u16string& address) override;

 private:
  BOOL Record(ShellStart start);

  mutable std::mutex lock_;
  std::vector<ShellStart> starts_;
  BOOL result_ = TRUE;
  // Last, so that it is the first to go: this launcher for the object's
  // lifetime, over whatever services are installed.
  ServicesScope installed_{platform::InstalledServices().With(&platform::PlatformServices::shellLauncher, this)};
};

}  // namespace doubles
