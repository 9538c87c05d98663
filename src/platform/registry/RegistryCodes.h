// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The registry's value types and results, shared by its functions
// (Registry.h) and the hive that keeps the values (HiveDatabase.h).

#include "platform/types/WinTypes.h"

// Value types.
constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

// Results.
constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;  // no such key or value, or no hive (none, or damaged)
constexpr LONG ERROR_PATH_NOT_FOUND = 3;  // the hive's folder cannot be found or made
constexpr LONG ERROR_ACCESS_DENIED = 5;   // a value set on the root
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_OUTOFMEMORY = 14;
constexpr LONG ERROR_BUSY = 170;  // another program held the hive past the wait
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;  // the data place is smaller than the value
constexpr LONG ERROR_REGISTRY_IO_FAILED = 1016;
