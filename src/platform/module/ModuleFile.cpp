// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/module/ModuleFile.h"

#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "platform/files/DevicePath.h"

namespace {

std::mutex g_overrideMutex;
std::optional<std::string> g_programPathOverride;

// The target of /proc/self/exe, however long; empty when it cannot be read.
std::string ReadExecutableLink() {
  for (std::size_t room = 256; room <= (1u << 20); room *= 2) {
    std::vector<char> buffer(room);
    const ssize_t got = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (got < 0) return {};
    if (static_cast<std::size_t>(got) < buffer.size()) return std::string(buffer.data(), static_cast<std::size_t>(got));
  }
  return {};
}

std::string ProgramPath() {
  {
    std::lock_guard lock(g_overrideMutex);
    if (g_programPathOverride) return *g_programPathOverride;
  }
  return ReadExecutableLink();
}

}  // namespace

DWORD GetModuleFileNameW(HMODULE module, char16_t* fileName, DWORD size) noexcept {
  if (module != nullptr || fileName == nullptr || size == 0) return 0;
  try {
    const std::string native = ProgramPath();
    if (native.empty()) return 0;
    const std::u16string path = platform::ToDevicePath(native);
    const std::size_t copied = std::min<std::size_t>(path.size(), size - 1);
    std::copy_n(path.begin(), copied, fileName);
    fileName[copied] = u'\0';
    return copied < path.size() ? size : static_cast<DWORD>(copied);
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

namespace platform {

void SetProgramPathForTesting(std::optional<std::string> nativePath) {
  std::lock_guard lock(g_overrideMutex);
  g_programPathOverride = std::move(nativePath);
}

}  // namespace platform
