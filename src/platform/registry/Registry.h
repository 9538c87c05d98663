// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The device's registry as the program uses it: keys under HKEY_LOCAL_MACHINE
// holding named values, each value a type word and the exact bytes written.
// Every function returns ERROR_SUCCESS (0) or a non-zero failure code and
// never throws.
//
// Where the hive lives and how it survives crashes, locks and damage is told
// in HiveLocation.h. In short: reads never change the file and treat a hive
// that is missing or damaged as holding no keys, while one that is locked
// past the wait or cannot be read is reported as such (ERROR_BUSY, or
// another failure code), so that "nothing stored" and "could not look" stay
// apart; the values set on a
// key are collected by its handle and committed together, in one transaction,
// by RegFlushKey (or by RegCloseKey when they were not flushed).
//
// Handles may be used from any thread; key paths and value names compare
// without regard to ASCII case, as on the device.

#include <cstdint>

#include "platform/registry/RegistryCodes.h"
#include "platform/types/WinTypes.h"

using REGSAM = DWORD;

// An open key. Only the registry makes these; a handle it did not make, or one
// already closed, is refused with ERROR_INVALID_HANDLE.
class RegistryKeyHandle;
using HKEY = RegistryKeyHandle*;

// The root of the hive. Always open; closing it does nothing, and values are
// not set on the root itself.
inline const HKEY HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(std::uintptr_t{1});

// Never looked at: the hive has one user and no security descriptors.
struct SECURITY_ATTRIBUTES;

// What RegCreateKeyExW did.
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Opens an existing key below `key`. `subKey` is a path of names joined by
// backslashes; null or empty opens `key` itself again. Options and access are
// not looked at. On failure *result is null.
LONG RegOpenKeyExW(HKEY key, const char16_t* subKey, DWORD options, REGSAM access, HKEY* result) noexcept;

// Reads a value (null or empty name: the key's unnamed value). With a null
// `data` only *type and the byte count in *dataSize are reported. Otherwise
// *dataSize is the room at `data` on entry and the value's byte count on
// return; when the room is too small nothing is copied and ERROR_MORE_DATA
// reports the count needed. `reserved` is not looked at.
LONG RegQueryValueExW(HKEY key, const char16_t* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* dataSize) noexcept;

// Opens a key below `key`, creating it and every missing key above it. The
// new key is committed before this returns; *disposition (when not null)
// tells whether it was created. Class, options, access and security are not
// looked at. On failure *result is null.
LONG RegCreateKeyExW(HKEY key, const char16_t* subKey, DWORD reserved, char16_t* keyClass, DWORD options, REGSAM access,
                     SECURITY_ATTRIBUTES* security, HKEY* result, DWORD* disposition) noexcept;

// Sets a value to exactly `dataSize` bytes at `data` with the given type. The
// value is held by the handle, visible to its own reads at once, and reaches
// the hive with the handle's other values at the next flush or close.
LONG RegSetValueExW(HKEY key, const char16_t* valueName, DWORD reserved, DWORD type, const BYTE* data,
                    DWORD dataSize) noexcept;

// Commits every value set through this handle since its last flush in one
// durable transaction. On failure the values stay with the handle.
LONG RegFlushKey(HKEY key) noexcept;

// Commits what is still unflushed, as RegFlushKey does, and closes the handle
// whether or not that succeeded.
LONG RegCloseKey(HKEY key) noexcept;
