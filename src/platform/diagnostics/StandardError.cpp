// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/diagnostics/StandardError.h"

#include <cstdio>

namespace platform {

void TellStandardError(std::initializer_list<std::string_view> parts) {
  // Held for the whole line: another thread's line does not land inside it.
  ::flockfile(stderr);
  std::fputs("tarvelo: ", stderr);
  for (const std::string_view part : parts) std::fwrite(part.data(), 1, part.size(), stderr);
  std::fputc('\n', stderr);
  ::funlockfile(stderr);
}

}  // namespace platform
