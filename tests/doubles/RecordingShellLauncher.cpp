// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/RecordingShellLauncher.h"

namespace doubles {
// Notes each requested start in a list and answers with a preset result. Both overrides fill a
// ShellStart and hand it to Record, while tests read a copy of the list, so calls may arrive from
// another thread meanwhile.
RecordingShellLauncher::RecordingShellLauncher() = default;

RecordingShellLauncher::~RecordingShellLauncher() = default;

void RecordingShellLauncher::SetResult(BOOL result) {
  std::lock_guard guard(lock_);
  result_ = result;
}

std::vector<ShellStart> RecordingShellLauncher::Starts() const {
  std::lock_guard guard(lock_);
  return starts_;
}

bool RecordingShellLauncher::WaitForStarts(std::size_t count, std::chrono::milliseconds bound) const {
  // Starts takes the lock anew at each check, so the program can record between checks.
  return testing_support::WaitUntil([&] { return Starts().size() >= count; }, bound);
}

BOOL RecordingShellLauncher::ReportConnectionError(DWORD code) {
  ShellStart start;
  start.effect = ShellStart::Effect::ConnectionErrorReport;
  start.code = code;
  return Record(std::move(start));
}

BOOL RecordingShellLauncher::OpenInBrowser(const std::u16string& address) {
  ShellStart start;
  start.effect = ShellStart::Effect::Browser;
  start.address = address;
  return Record(std::move(start));
}

BOOL RecordingShellLauncher::Record(ShellStart start) {
  std::lock_guard guard(lock_);
  starts_.push_back(std::move(start));
  return result_;
}

}  // namespace doubles
