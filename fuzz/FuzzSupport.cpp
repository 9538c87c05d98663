// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/text/Utf.h"

namespace fuzz_support {

void Require(bool condition, const char* what, std::u16string_view detail) {
  if (condition) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  if (!detail.empty()) std::fprintf(stderr, "  \"%s\"\n", platform::ToUtf8(detail).c_str());
  // Aborting instead of throwing means no catch block in a target can swallow a broken invariant.
  std::abort();
}

// Call this before the temporary folder is made: the targets' structs declare the calling member
// ahead of the folder, since members initialise in that order.
void PreferMemoryTempFolder() {
  struct stat info {};
  if (stat("/dev/shm", &info) == 0 && S_ISDIR(info.st_mode) && access("/dev/shm", W_OK) == 0) {
    setenv("TMPDIR", "/dev/shm", 1);
  }
}

bool OneInputIn(const std::uint8_t* data, std::size_t size, unsigned n) {
  std::uint64_t hash = 0xcbf29ce484222325ull;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 0x100000001b3ull;
  // `n` must not be zero; with 16, an input is chosen when the hash's low four bits are zero.
  return hash % n == 0;
}

}  // namespace fuzz_support
