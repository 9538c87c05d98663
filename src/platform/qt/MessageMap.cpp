// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/MessageMap.h"

#include "platform/qt/WaitCursor.h"

// Builds window messages and carries them to their handlers. Each builder sets only the fields its
// message uses and leaves the others at zero or null. Dispatch starts at the map the virtual
// GetMessageMap returns and follows the base links until an entry fits.
WindowMessage CommandMessage(int id, UINT code) {
  WindowMessage m;
  m.message = WM_COMMAND;
  m.id = id;
  m.code = code;
  return m;
}

WindowMessage SizeMessage(UINT type, int cx, int cy) {
  WindowMessage m;
  m.message = WM_SIZE;
  m.type = type;
  m.cx = cx;
  m.cy = cy;
  return m;
}

WindowMessage SettingChangeMessage(UINT flags, const char16_t* section) {
  WindowMessage m;
  m.message = WM_SETTINGCHANGE;
  m.type = flags;
  m.section = section;
  return m;
}

WindowMessage DestroyMessage() {
  WindowMessage m;
  m.message = WM_DESTROY;
  return m;
}

const MessageMap* CMessageTarget::GetMessageMap() const {
  // Static, because callers keep the pointer after the return; its null base ends the chain.
  static const MessageMap empty;
  return &empty;
}

namespace {

bool Matches(const MessageMapEntry& entry, const WindowMessage& m) {
  if (entry.message != m.message) return false;
  return m.message != WM_COMMAND || (entry.code == m.code && entry.id == m.id);
}

}  // namespace

bool CMessageTarget::Dispatch(const WindowMessage& message) {
  for (const MessageMap* map = GetMessageMap(); map != nullptr; map = map->base) {
    for (const MessageMapEntry& entry : map->entries) {
      // An entry with an empty handler is passed over, so a later entry or a base map can still
      // take the message.
      if (Matches(entry, message) && entry.handler) {
        entry.handler(*this, message);
        return true;
      }
    }
  }
  return false;
}

void CMessageTarget::BeginWaitCursor() { platform::BeginWaitCursor(); }
void CMessageTarget::EndWaitCursor() { platform::EndWaitCursor(); }
