// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sysinfo/FreedMemory.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void GiveFreedMemoryBack() {
#if defined(__GLIBC__)
  // Trims the whole heap, not only its top: freed blocks lie between the
  // ones the lists still hold.
  malloc_trim(0);
#endif
}

}  // namespace platform
