// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/Registry.h"

#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/registry/HiveDatabase.h"
#include "platform/text/Utf.h"

namespace {

using platform::registry_detail::HiveDatabase;
using platform::registry_detail::NamedValue;
using platform::registry_detail::RegistryValue;

// Serves registry calls through numbered handles, each standing for a shared OpenKey with a path
// and a queue of values not yet stored. Setting a value only queues it; a flush or close writes
// the queue in one transaction, while creating a key writes at once. A query looks in its own
// handle's queue before the hive, so another handle to the same path sees a new value only after
// that write. The hive is opened for one operation at a time and closed again when it ends.
struct OpenKey {
  explicit OpenKey(std::string keyPath) : path(std::move(keyPath)) {}
  const std::string path;           // UTF-8 names joined by single backslashes; "" is the root
  std::mutex mutex;                 // guards pending
  std::vector<NamedValue> pending;  // set since the last flush, in order
};

// Handles are numbers, not addresses: a stale or made-up handle is looked up
// and refused instead of being followed.
class HandleTable {
 public:
  // Never destroyed, so that a key closed during the program's own shutdown
  // still finds its table.
  static HandleTable& Instance() {
    static HandleTable* table = new HandleTable;
    return *table;
  }

  HKEY Add(std::shared_ptr<OpenKey> key) {
    std::lock_guard lock(mutex_);
    // Taken under the lock, so that two threads cannot get the same number; a number is not handed
    // out again after its key is closed.
    const std::uintptr_t id = next_++;
    keys_.emplace(id, std::move(key));
    return reinterpret_cast<HKEY>(id);
  }

  std::shared_ptr<OpenKey> Find(HKEY handle) {
    // The root is not in keys_, and root_ never changes, so this needs no lock.
    if (handle == HKEY_LOCAL_MACHINE) return root_;
    std::lock_guard lock(mutex_);
    const auto found = keys_.find(reinterpret_cast<std::uintptr_t>(handle));
    // The caller gets a share in the key, which keeps it alive if another thread closes the handle
    // meanwhile.
    return found == keys_.end() ? nullptr : found->second;
  }

  // Finds and removes in one step under the lock: of two threads closing the same handle, one gets
  // the key and the other null.
  std::shared_ptr<OpenKey> Take(HKEY handle) {
    std::lock_guard lock(mutex_);
    const auto found = keys_.find(reinterpret_cast<std::uintptr_t>(handle));
    if (found == keys_.end()) return nullptr;
    auto key = std::move(found->second);
    keys_.erase(found);
    return key;
  }

 private:
  std::mutex mutex_;
  std::unordered_map<std::uintptr_t, std::shared_ptr<OpenKey>> keys_;
  // Starts just above the predefined root, so that no handle from Add can be mistaken for it.
  std::uintptr_t next_ = reinterpret_cast<std::uintptr_t>(HKEY_LOCAL_MACHINE) + 1;
  const std::shared_ptr<OpenKey> root_ = std::make_shared<OpenKey>("");
};

std::string NameOf(const char16_t* name) {
  // A null name counts as the empty one: as a sub-key it means the parent itself.
  return name == nullptr ? std::string() : platform::ToUtf8(std::u16string_view(name));
}

// The parent's path with the sub-key's names appended; empty names (doubled,
// leading or trailing backslashes) are dropped.
std::string JoinKeyPath(const std::string& parent, const char16_t* subKey) {
  std::string path = parent;
  const std::string sub = NameOf(subKey);
  // Under the parent "P", "\A\\B\" gives "P\A\B": the empty stretches at the start, middle and end
  // have end == from and add nothing.
  for (std::size_t from = 0; from <= sub.size();) {
    std::size_t end = sub.find('\\', from);
    if (end == std::string::npos) end = sub.size();
    if (end > from) {
      if (!path.empty()) path += '\\';
      path.append(sub, from, end - from);
    }
    from = end + 1;
  }
  return path;
}

// Value names compare as the hive's NOCASE columns do: ASCII case folded.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

// Caller holds key.mutex.
LONG CommitPending(OpenKey& key) {
  // With nothing queued the hive is not opened, so closing a key that was only read creates no
  // file.
  if (key.pending.empty()) return ERROR_SUCCESS;
  LONG error = ERROR_SUCCESS;
  auto hive = HiveDatabase::OpenForWriting(&error);
  if (!hive) return error;
  error = hive->Write(key.path, key.pending, nullptr);
  // After a failed write the queue stays whole, and a later flush on the same handle tries it
  // again.
  if (error == ERROR_SUCCESS) key.pending.clear();
  return error;
}

// Runs one registry call; no exception leaves it.
template <class Body>
LONG Guarded(Body body) noexcept {
  // The callers' functions are noexcept, so an exception that got past here would end the program.
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return ERROR_OUTOFMEMORY;
  } catch (...) {
    return ERROR_REGISTRY_IO_FAILED;
  }
}

}  // namespace

LONG RegOpenKeyExW(HKEY key, const char16_t* subKey, DWORD /*options*/, REGSAM /*access*/, HKEY* result) noexcept {
  return Guarded([&]() -> LONG {
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    const auto parent = HandleTable::Instance().Find(key);
    if (!parent) return ERROR_INVALID_HANDLE;
    std::string path = JoinKeyPath(parent->path, subKey);
    // The root opens even when there is no hive; for other paths a missing hive gives the same
    // ERROR_FILE_NOT_FOUND as a missing key.
    if (!path.empty()) {
      LONG error = ERROR_SUCCESS;
      auto hive = HiveDatabase::OpenForReading(&error);
      if (!hive) return error;
      if ((error = hive->FindKey(path)) != ERROR_SUCCESS) return error;
    }
    *result = HandleTable::Instance().Add(std::make_shared<OpenKey>(std::move(path)));
    return ERROR_SUCCESS;
  });
}

LONG RegQueryValueExW(HKEY key, const char16_t* valueName, DWORD* /*reserved*/, DWORD* type, BYTE* data,
                      DWORD* dataSize) noexcept {
  return Guarded([&]() -> LONG {
    const auto open = HandleTable::Instance().Find(key);
    if (!open) return ERROR_INVALID_HANDLE;
    if (data != nullptr && dataSize == nullptr) return ERROR_INVALID_PARAMETER;
    const std::string name = NameOf(valueName);
    std::optional<RegistryValue> value;
    {
      std::lock_guard lock(open->mutex);
      for (auto it = open->pending.rbegin(); it != open->pending.rend() && !value; ++it) {
        // Copied out under the lock, so that a set on another thread cannot change the value while
        // it is handed over below.
        if (SameName(it->name, name)) value = it->value;
      }
    }
    if (!value) {
      LONG error = ERROR_SUCCESS;
      auto hive = HiveDatabase::OpenForReading(&error);
      if (!hive) return error;
      value = hive->Value(open->path, name, &error);
      if (!value) return error;
    }
    if (value->data.size() > std::numeric_limits<DWORD>::max()) return ERROR_MORE_DATA;
    const auto size = static_cast<DWORD>(value->data.size());
    // The type is filled in even when the buffer then proves too small.
    if (type != nullptr) *type = value->type;
    if (data != nullptr) {
      // A 4-byte value offered a 2-byte buffer copies nothing, sets *dataSize to 4 and returns
      // ERROR_MORE_DATA, so the caller can come back with enough room.
      if (*dataSize < size) {
        *dataSize = size;
        return ERROR_MORE_DATA;
      }
      // An empty vector's data() may be null, which memcpy does not allow even for zero bytes.
      if (size > 0) std::memcpy(data, value->data.data(), size);
    }
    if (dataSize != nullptr) *dataSize = size;
    return ERROR_SUCCESS;
  });
}

LONG RegCreateKeyExW(HKEY key, const char16_t* subKey, DWORD /*reserved*/, char16_t* /*keyClass*/, DWORD /*options*/,
                     REGSAM /*access*/, SECURITY_ATTRIBUTES* /*security*/, HKEY* result, DWORD* disposition) noexcept {
  return Guarded([&]() -> LONG {
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    const auto parent = HandleTable::Instance().Find(key);
    if (!parent) return ERROR_INVALID_HANDLE;
    std::string path = JoinKeyPath(parent->path, subKey);
    bool created = false;
    if (!path.empty()) {
      LONG error = ERROR_SUCCESS;
      auto hive = HiveDatabase::OpenForWriting(&error);
      if (!hive) return error;
      // With no values to store, this adds just the key and its missing parents, and learns
      // whether the key was new.
      if ((error = hive->Write(path, {}, &created)) != ERROR_SUCCESS) return error;
    }
    // The root skips the write, so it is reported as an existing key.
    if (disposition != nullptr) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = HandleTable::Instance().Add(std::make_shared<OpenKey>(std::move(path)));
    return ERROR_SUCCESS;
  });
}

LONG RegSetValueExW(HKEY key, const char16_t* valueName, DWORD /*reserved*/, DWORD type, const BYTE* data,
                    DWORD dataSize) noexcept {
  return Guarded([&]() -> LONG {
    // Keeps the shared root's queue empty, which lets RegCloseKey return for this handle without
    // writing anything.
    if (key == HKEY_LOCAL_MACHINE) return ERROR_ACCESS_DENIED;
    const auto open = HandleTable::Instance().Find(key);
    if (!open) return ERROR_INVALID_HANDLE;
    if (data == nullptr && dataSize > 0) return ERROR_INVALID_PARAMETER;
    NamedValue value{NameOf(valueName), {type, {}}};
    if (dataSize > 0) value.value.data.assign(data, data + dataSize);
    std::lock_guard lock(open->mutex);
    // One pending entry a name, so a key set again and again before its flush
    // does not grow.
    for (NamedValue& pending : open->pending) {
      if (SameName(pending.name, value.name)) {
        // The new value takes the old one's place in the queue, along with its type and the latest
        // spelling of the name.
        pending = std::move(value);
        return ERROR_SUCCESS;
      }
    }
    open->pending.push_back(std::move(value));
    return ERROR_SUCCESS;
  });
}

LONG RegFlushKey(HKEY key) noexcept {
  return Guarded([&]() -> LONG {
    const auto open = HandleTable::Instance().Find(key);
    if (!open) return ERROR_INVALID_HANDLE;
    std::lock_guard lock(open->mutex);
    // The lock is held through the write, so a value set meanwhile on another thread waits and is
    // not cleared unwritten.
    return CommitPending(*open);
  });
}

LONG RegCloseKey(HKEY key) noexcept {
  return Guarded([&]() -> LONG {
    if (key == HKEY_LOCAL_MACHINE) return ERROR_SUCCESS;
    // The handle is gone before the write and stays invalid even if that fails; a caller that
    // wants to retry must call RegFlushKey first.
    const auto open = HandleTable::Instance().Take(key);
    if (!open) return ERROR_INVALID_HANDLE;
    // A call that found the key before it was taken may still be using it.
    std::lock_guard lock(open->mutex);
    return CommitPending(*open);
  });
}
