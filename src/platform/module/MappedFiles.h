// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The files mapped into this process, for giving back the memory of the
// libraries that an unloaded module brought and that stay (libcrypto and a
// few others mark themselves never to be unloaded).

#include <set>
#include <string>

namespace platform {

// The paths of the files mapped now (/proc/self/maps); empty when it cannot
// be read.
std::set<std::string> MappedFiles();

// Drops from memory the pages of `files` that are as they stand in the file
// (mappings that cannot be written and hold no changed page): the kernel
// reads them again if they are touched. Then gives the heap's free memory
// back to the system.
void GiveBackCleanPages(const std::set<std::string>& files);

}  // namespace platform
