// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/module/LoadedLibraries.h"

#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "platform/sysinfo/FreedMemory.h"

namespace platform {

namespace {

// Whether the library's code is patched where it is loaded (text
// relocations): then even its code pages are no longer the file's.
bool RelocatesItsText(const dl_phdr_info& library) {
  for (ElfW(Half) i = 0; i < library.dlpi_phnum; ++i) {
    const ElfW(Phdr)& header = library.dlpi_phdr[i];
    if (header.p_type != PT_DYNAMIC) continue;
    for (const auto* entry = reinterpret_cast<const ElfW(Dyn)*>(library.dlpi_addr + header.p_vaddr);
         entry->d_tag != DT_NULL; ++entry) {
      if (entry->d_tag == DT_TEXTREL) return true;
      if (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL) != 0) return true;
    }
  }
  return false;
}

}  // namespace

std::set<std::string> LoadedLibraries() {
  std::set<std::string> libraries;
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* found) {
        if (library->dlpi_name != nullptr && *library->dlpi_name != '\0') {
          static_cast<std::set<std::string>*>(found)->insert(library->dlpi_name);
        }
        return 0;
      },
      &libraries);
  return libraries;
}

void GiveBackCleanPages(const std::set<std::string>& libraries) {
  if (!libraries.empty()) {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* wanted) {
          const auto& names = *static_cast<const std::set<std::string>*>(wanted);
          if (library->dlpi_name == nullptr || !names.contains(library->dlpi_name) || RelocatesItsText(*library)) {
            return 0;
          }
          const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
          for (ElfW(Half) i = 0; i < library->dlpi_phnum; ++i) {
            const ElfW(Phdr)& segment = library->dlpi_phdr[i];
            // A writable segment holds what relocations wrote, made read-only
            // afterwards or not: it stays whole.
            if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) != 0) continue;
            // Only the pages wholly inside the segment.
            const std::uintptr_t start = library->dlpi_addr + segment.p_vaddr;
            const std::uintptr_t begin = (start + page - 1) / page * page;
            const std::uintptr_t end = (start + segment.p_memsz) / page * page;
            if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
          }
          return 0;
        },
        const_cast<std::set<std::string>*>(&libraries));
  }
  GiveFreedMemoryBack();
}

}  // namespace platform
