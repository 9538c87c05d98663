// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "data/ServicesScope.h"
#include "platform/shell/ShellExecute.h"
#include "support/BoundedWait.h"

namespace doubles {

// One ShellExecuteEx call, its texts copied; nullopt for a null pointer.
struct ShellStart {
  DWORD cbSize = 0;
  DWORD fMask = 0;
  void* hwnd = nullptr;
  std::optional<std::u16string> verb;
  std::optional<std::u16string> file;
  std::optional<std::u16string> parameters;
  std::optional<std::u16string> directory;
  int nShow = 0;
};

// A shell that starts nothing and records every start. Installs itself on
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

  BOOL Launch(const SHELLEXECUTEINFO& info) override;

 private:
  mutable std::mutex lock_;
  std::vector<ShellStart> starts_;
  BOOL result_ = TRUE;
  // Last, so that it is the first to go: this launcher for the object's
  // lifetime, over whatever services are installed.
  ServicesScope installed_{platform::InstalledServices().With(&platform::PlatformServices::shellLauncher, this)};
};

}  // namespace doubles
