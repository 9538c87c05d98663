// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/module/ModuleFile.h"

#include <algorithm>
#include <new>
#include <string>

#include "platform/files/DevicePath.h"

// Copies the running program's path, in device form, into the caller's buffer, cut to fit and
// always terminated once anything is written.
DWORD GetModuleFileNameW(HMODULE module, char16_t* fileName, DWORD size) noexcept {
  if (module != nullptr || fileName == nullptr || size == 0) return 0;
  try {
    const std::string native = platform::ProgramFilePath();
    if (native.empty()) return 0;
    const std::u16string path = platform::ToDevicePath(native);
    const std::size_t copied = std::min<std::size_t>(path.size(), size - 1);
    std::copy_n(path.begin(), copied, fileName);
    fileName[copied] = u'\0';
    // With size 4 and a path of 6 characters, 3 are copied and 4 is returned.
    return copied < path.size() ? size : static_cast<DWORD>(copied);
  } catch (const std::bad_alloc&) {
    return 0;
  }
}
