// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Window messages, notification codes, metrics indexes and positioning flags
// with the values the program's code passes and compares. No Qt here: the
// layout arithmetic and the resource data use these too.

#include <cstdint>

#include "platform/types/WinTypes.h"

// Messages that a message map can route.
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_SETTINGCHANGE = 0x001A;
constexpr UINT WM_COMMAND = 0x0111;

// Notification codes of WM_COMMAND. Menu items and soft keys send code 0.
constexpr UINT BN_CLICKED = 0;
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT EN_UPDATE = 0x0400;
// The user has finished an edit: Enter, or the focus left the field after a
// change. The device has no such code; this one is the desktop's.
constexpr UINT EN_EDITFINISHED = 0x0F01;

// The type word of WM_SIZE.
constexpr UINT SIZE_RESTORED = 0;

// The number of a control that has none.
constexpr int IDC_STATIC = -1;

// GetSystemMetrics and GetDeviceCaps indexes.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

// SetWindowPos flags. Without SWP_NOZORDER every call also restacks.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;

// Where SetWindowPos puts a window in its siblings' order.
enum class InsertAfter { Top, Bottom };

// WM_SETICON kinds.
constexpr int ICON_SMALL = 0;
constexpr int ICON_BIG = 1;

// The combo box "no item" answer.
constexpr int CB_ERR = -1;

struct RECT {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  friend bool operator==(const RECT&, const RECT&) = default;
};

// 0x00BBGGRR, as the device packs colours.
using COLORREF = std::uint32_t;
constexpr COLORREF RGB(int red, int green, int blue) {
  return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }
