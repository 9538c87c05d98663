// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Message maps: a class routes window messages to its handlers through a
// table of (message, notification code, control or command number, handler).
// A map names the map of its base class; a message no entry of the chain
// takes is left to the default handling of whoever sent it.
//
//   const MessageMap* CMyDlg::GetMessageMap() const {
//     static const MessageMap map{CDialog::GetMessageMap(), {
//         {WM_COMMAND, EN_UPDATE, 1005, Handler(&CMyDlg::OnUpdateAmount)},
//         {WM_COMMAND, BN_CLICKED, 1002, Handler(&CMyDlg::OnUpdate)},
//         {WM_SIZE, 0, 0, Handler(&CMyDlg::OnDialogResize)},
//     }};
//     return &map;
//   }

#include <functional>
#include <vector>

#include "platform/window/WindowTypes.h"

class CMessageTarget;

// One message with its arguments. WM_COMMAND uses `id` and `code`; WM_SIZE
// `type`, `cx` and `cy` (the new client size); WM_SETTINGCHANGE `type` (the
// flags) and `section`; WM_DESTROY nothing.
struct WindowMessage {
  UINT message = 0;
  UINT code = 0;
  int id = 0;
  UINT type = 0;
  int cx = 0;
  int cy = 0;
  const char16_t* section = nullptr;
};

WindowMessage CommandMessage(int id, UINT code = BN_CLICKED);
WindowMessage SizeMessage(UINT type, int cx, int cy);
WindowMessage SettingChangeMessage(UINT flags, const char16_t* section);
WindowMessage DestroyMessage();

using MessageHandler = std::function<void(CMessageTarget&, const WindowMessage&)>;

// `code` and `id` are compared for WM_COMMAND only; other messages write 0.
struct MessageMapEntry {
  UINT message = 0;
  UINT code = 0;
  int id = 0;
  MessageHandler handler;
};

struct MessageMap {
  const MessageMap* base = nullptr;
  std::vector<MessageMapEntry> entries;
};

// Handlers by signature: commands, notifications and WM_DESTROY take
// nothing; WM_SIZE takes (type, cx, cy); WM_SETTINGCHANGE (flags, section).
template <class T>
MessageHandler Handler(void (T::*handler)()) {
  return [handler](CMessageTarget& target, const WindowMessage&) { (static_cast<T&>(target).*handler)(); };
}
template <class T>
MessageHandler Handler(void (T::*handler)(UINT, int, int)) {
  return [handler](CMessageTarget& target, const WindowMessage& m) {
    (static_cast<T&>(target).*handler)(m.type, m.cx, m.cy);
  };
}
template <class T>
MessageHandler Handler(void (T::*handler)(UINT, const char16_t*)) {
  return [handler](CMessageTarget& target, const WindowMessage& m) {
    (static_cast<T&>(target).*handler)(m.type, m.section);
  };
}

// Anything with a message map: windows and the application object.
class CMessageTarget {
 public:
  CMessageTarget() = default;
  CMessageTarget(const CMessageTarget&) = delete;
  CMessageTarget& operator=(const CMessageTarget&) = delete;
  virtual ~CMessageTarget() = default;

  // The class's map; the base's is empty.
  virtual const MessageMap* GetMessageMap() const;

  // Runs the first matching entry of the map chain, most derived first.
  // False when no entry takes the message.
  bool Dispatch(const WindowMessage& message);

  // The wait cursor, shown from the first Begin to the matching End; nests.
  void BeginWaitCursor();
  void EndWaitCursor();
};
