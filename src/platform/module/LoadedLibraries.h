// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The libraries loaded into this process, for giving back the memory of those
// that an unloaded module brought and that stay (libcrypto and a few others
// mark themselves never to be unloaded).

#include <set>
#include <string>

namespace platform {

// The paths of the libraries the dynamic loader holds now.
std::set<std::string> LoadedLibraries();

// Drops from memory the pages of the segments of `libraries` that are never
// written (their code and constant data; not the data that relocations
// wrote): the kernel reads them from the file again if they are touched. Then
// gives the heap's free memory back to the system.
void GiveBackCleanPages(const std::set<std::string>& libraries);

}  // namespace platform
