// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/RecordingShellLauncher.h"

namespace doubles {
namespace {

std::optional<std::u16string> Copy(const char16_t* text) {
  return text != nullptr ? std::optional<std::u16string>(text) : std::nullopt;
}

}  // namespace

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
  return testing_support::WaitUntil([&] { return Starts().size() >= count; }, bound);
}

BOOL RecordingShellLauncher::Launch(const SHELLEXECUTEINFO& info) {
  ShellStart start;
  start.cbSize = info.cbSize;
  start.fMask = info.fMask;
  start.hwnd = info.hwnd;
  start.verb = Copy(info.lpVerb);
  start.file = Copy(info.lpFile);
  start.parameters = Copy(info.lpParameters);
  start.directory = Copy(info.lpDirectory);
  start.nShow = info.nShow;
  BOOL result;
  {
    std::lock_guard guard(lock_);
    starts_.push_back(std::move(start));
    result = result_;
  }
  return result;
}

}  // namespace doubles
