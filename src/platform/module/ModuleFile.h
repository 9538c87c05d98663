// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The path of the running program, in the device's form: the Linux path of
// /proc/self/exe with every '/' written as '\', so that the program's own
// folder logic works unchanged. Tests name another program in the installed
// services' programPath.

#include "platform/files/ProgramLocation.h"
#include "platform/types/WinTypes.h"

// The program's own module is the null module; there are no others.
using HMODULE = void*;

// Writes the program's path to `fileName` with a terminating zero and returns
// its length. When it does not fit in `size` characters, the first size - 1
// and a zero are written and `size` is returned. Returns 0, writing nothing,
// when the path cannot be obtained, for another module, or without room.
DWORD GetModuleFileNameW(HMODULE module, char16_t* fileName, DWORD size) noexcept;
