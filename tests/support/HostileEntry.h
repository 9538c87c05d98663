// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a broken disk or another user may leave at the name of a file that
// the program reads: anything but a regular file of a sensible size. Each
// must read as a damaged file, at once.

#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

enum class Hostile {
  Fifo,  // no writer: a blocking open or read waits for ever
  Folder,
  Socket,  // a bound Unix socket
  Device,  // a character device node (/dev/zero's numbers)
  LinkToFifo,
  LinkToFolder,
  LinkToSocket,
  LinkToDevice,    // to /dev/zero, which never ends
  SparseOversize,  // a regular file that claims a gigabyte
  Unreadable,      // a sound file with mode 000
};

const std::vector<Hostile>& AllHostileEntries();
const char* HostileName(Hostile kind);
inline void PrintTo(Hostile kind, std::ostream* os) { *os << HostileName(kind); }

// Puts `kind` at `path` (links point into `spareFolder`); "" when done, else
// why this machine cannot make it (a device node needs the right to make
// one; root reads a file of mode 000), for the test to skip.
std::string MakeHostileEntry(Hostile kind, const std::string& path, const std::string& spareFolder,
                             const std::string& soundContent);

}  // namespace testing_support
