// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/diagnostics/StandardError.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace platform {

void TellStandardError(std::initializer_list<std::string_view> parts) {
  // Gathered on the stack, so that a line up to the buffer's size leaves in
  // one write (stderr is unbuffered) and no memory is asked for: the callers
  // include the handlers of an exhausted heap.
  char line[1024];
  std::size_t used = 0;
  // Held for the whole line: another thread's line does not land inside it.
  ::flockfile(stderr);
  const auto put = [&](std::string_view text) {
    while (!text.empty()) {
      if (used == sizeof line) {
        std::fwrite(line, 1, used, stderr);
        used = 0;
      }
      const std::size_t taken = std::min(text.size(), sizeof line - used);
      std::memcpy(line + used, text.data(), taken);
      used += taken;
      text.remove_prefix(taken);
    }
  };
  put("tarvelo: ");
  for (const std::string_view part : parts) put(part);
  put("\n");
  std::fwrite(line, 1, used, stderr);
  ::funlockfile(stderr);
}

}  // namespace platform
