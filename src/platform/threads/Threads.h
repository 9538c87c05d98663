// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Threads, events and waits with the results the program's code relies on.
// Every object is reached through a HANDLE; a handle value is never reused,
// so a stale handle fails cleanly instead of naming some other object.

#include <cstddef>

#include "platform/types/WinTypes.h"

constexpr DWORD EVENT_RESET = 2;
constexpr DWORD EVENT_SET = 3;

// The most handles one WaitForMultipleObjects call accepts.
constexpr DWORD MAXIMUM_WAIT_OBJECTS = 64;

// A new event; an automatic-reset event clears itself when a wait takes it.
// Null on failure.
HANDLE CreateEventW(BOOL manualReset, BOOL initialState);

// EVENT_SET signals the event, EVENT_RESET clears it; FALSE for any other
// function, a handle that is not an event, or a closed handle.
BOOL EventModify(HANDLE event, DWORD function);
inline BOOL SetEvent(HANDLE event) { return EventModify(event, EVENT_SET); }
inline BOOL ResetEvent(HANDLE event) { return EventModify(event, EVENT_RESET); }

// Waits up to `milliseconds` (INFINITE for no limit): WAIT_OBJECT_0 when the
// object is signalled, WAIT_TIMEOUT when the time ran out, WAIT_FAILED for a
// null or closed handle.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);

// Waits for the first of `count` handles to be signalled and returns
// WAIT_OBJECT_0 + its index; when several are, the lowest index wins and only
// that object is taken. WAIT_TIMEOUT when the time ran out. Waiting for all
// handles at once is not offered: waitAll TRUE, no handles, more than
// MAXIMUM_WAIT_OBJECTS or any null or closed handle give WAIT_FAILED.
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds);

using LPTHREAD_START_ROUTINE = DWORD (*)(void* argument);

// Runs entry(argument) on a new thread. The handle is signalled when the
// entry has returned; null when no thread could be started (the entry then
// never runs). Whoever holds the handle closes it, which may be the new
// thread itself: closing never frees an object that another thread is
// waiting on.
HANDLE CreateThread(LPTHREAD_START_ROUTINE entry, void* argument);

// Closes a handle; FALSE for a null or already closed one.
BOOL CloseHandle(HANDLE handle);

// Suspends the calling thread for the given time.
void Sleep(DWORD milliseconds);

namespace platform {

// How many handles are open in the process; for leak checks in tests.
std::size_t OpenHandleCount();

}  // namespace platform
