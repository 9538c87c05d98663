// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/threads/Threads.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/threads/Thread.h"

namespace {

// An event or a thread. A thread is a manual-reset object that becomes
// signalled when its entry has returned.
struct Waitable {
  bool isEvent = true;
  bool manualReset = false;
  bool signalled = false;
};

// All objects share one lock and one condition: waits on several objects
// then need no per-object bookkeeping, and the program has only a handful of
// threads, so waking every waiter on each change costs nothing that matters.
// A wait holds its own references to the objects it waits on, so a
// CloseHandle from another thread only drops the table's reference.
struct ObjectTable {
  std::mutex lock;
  std::condition_variable changed;
  std::unordered_map<std::uintptr_t, std::shared_ptr<Waitable>> objects;
  std::uintptr_t lastId = 0;
};

// Never destroyed: threads that outlive main may still signal and close.
ObjectTable& Table() {
  static ObjectTable* table = new ObjectTable;
  return *table;
}

HANDLE ToHandle(std::uintptr_t id) { return reinterpret_cast<HANDLE>(id); }
std::uintptr_t ToId(HANDLE handle) { return reinterpret_cast<std::uintptr_t>(handle); }

// Caller holds the table lock.
std::shared_ptr<Waitable> Find(ObjectTable& table, HANDLE handle) {
  auto found = table.objects.find(ToId(handle));
  return found == table.objects.end() ? nullptr : found->second;
}

// Caller holds the table lock.
HANDLE Add(ObjectTable& table, std::shared_ptr<Waitable> object) {
  // Ids grow by four, so handle values look like the aligned pointers that
  // code may expect, and are never reused.
  table.lastId += 4;
  table.objects.emplace(table.lastId, std::move(object));
  return ToHandle(table.lastId);
}

}  // namespace

HANDLE CreateEventW(BOOL manualReset, BOOL initialState) {
  auto event = std::make_shared<Waitable>();
  event->manualReset = manualReset != FALSE;
  event->signalled = initialState != FALSE;
  ObjectTable& table = Table();
  std::lock_guard guard(table.lock);
  return Add(table, std::move(event));
}

BOOL EventModify(HANDLE event, DWORD function) {
  if (function != EVENT_SET && function != EVENT_RESET) return FALSE;
  ObjectTable& table = Table();
  {
    std::lock_guard guard(table.lock);
    std::shared_ptr<Waitable> object = Find(table, event);
    if (!object || !object->isEvent) return FALSE;
    object->signalled = function == EVENT_SET;
  }
  if (function == EVENT_SET) table.changed.notify_all();
  return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  return WaitForMultipleObjects(1, &handle, FALSE, milliseconds);
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds) {
  if (waitAll != FALSE || count == 0 || count > MAXIMUM_WAIT_OBJECTS || handles == nullptr) {
    return WAIT_FAILED;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  ObjectTable& table = Table();
  std::unique_lock guard(table.lock);
  std::vector<std::shared_ptr<Waitable>> objects;
  objects.reserve(count);
  for (DWORD i = 0; i < count; ++i) {
    std::shared_ptr<Waitable> object = Find(table, handles[i]);
    if (!object) return WAIT_FAILED;
    objects.push_back(std::move(object));
  }
  for (;;) {
    for (DWORD i = 0; i < count; ++i) {
      Waitable& object = *objects[i];
      if (object.signalled) {
        if (!object.manualReset) object.signalled = false;
        return WAIT_OBJECT_0 + i;
      }
    }
    if (milliseconds == INFINITE) {
      table.changed.wait(guard);
    } else if (table.changed.wait_until(guard, deadline) == std::cv_status::timeout) {
      // One last look: the change may have come with the time-out.
      bool any = false;
      for (const auto& object : objects) any = any || object->signalled;
      if (!any) return WAIT_TIMEOUT;
    }
  }
}

HANDLE CreateThread(LPTHREAD_START_ROUTINE entry, void* argument) {
  if (entry == nullptr) return nullptr;
  auto thread = std::make_shared<Waitable>();
  thread->isEvent = false;
  thread->manualReset = true;
  ObjectTable& table = Table();
  HANDLE handle;
  {
    std::lock_guard guard(table.lock);
    handle = Add(table, thread);
  }
  const bool started = platform::StartDetached([entry, argument, thread] {
    entry(argument);
    ObjectTable& objects = Table();
    {
      std::lock_guard guard(objects.lock);
      thread->signalled = true;
    }
    objects.changed.notify_all();
  });
  if (!started) {
    std::lock_guard guard(table.lock);
    table.objects.erase(ToId(handle));
    return nullptr;
  }
  return handle;
}

BOOL CloseHandle(HANDLE handle) {
  ObjectTable& table = Table();
  std::lock_guard guard(table.lock);
  return table.objects.erase(ToId(handle)) == 1 ? TRUE : FALSE;
}

void Sleep(DWORD milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

namespace platform {

std::size_t OpenHandleCount() {
  ObjectTable& table = Table();
  std::lock_guard guard(table.lock);
  return table.objects.size();
}

}  // namespace platform
