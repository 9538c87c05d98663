// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A dialog as the resources describe it: caption, size and font, then the
// controls in template order, which is their creation, sibling and tab order.
// Positions and sizes are in dialog units (see DialogUnits.h).

#include <string>
#include <vector>

#include "platform/window/WindowTypes.h"

// Window styles honoured when a dialog is built.
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD DS_SETFONT = 0x00000040;
// Extended styles: an OK button in the caption (the window's close button
// then sends command 1, otherwise 2), and a window of its own on the task bar.
constexpr DWORD WS_EX_CAPTIONOKBTN = 0x80000000;
constexpr DWORD WS_EX_APPWINDOW = 0x00040000;
// Control styles.
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_SORT = 0x0100;
constexpr DWORD SS_LEFT = 0x0000;
constexpr DWORD BS_GROUPBOX = 0x0007;

enum class ControlKind {
  Edit,          // one line of text; raises EN_UPDATE when its text changes
  DropDownList,  // a closed list to pick from; CBS_SORT keeps it sorted
  StaticText,
  GroupBox,
  Placeholder,  // a control the desktop has no use for; created, never shown
};

struct ControlTemplate {
  int id = IDC_STATIC;
  ControlKind kind = ControlKind::StaticText;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;  // for a drop-down list: the height with the list dropped
  std::u16string text;
  DWORD style = 0;
  // A fixed name for screen readers. Left empty, a static text or a group box
  // is named by its own text, which a reader then follows as it changes, and
  // a control with a label (see labelFor) by its label's text.
  std::u16string accessibleName;
  // What a screen reader tells after the name ("Amount in the first currency").
  std::u16string accessibleDescription;
  // For a static text: the control it labels, IDC_STATIC for none.
  int labelFor = IDC_STATIC;
  // The initial items of a drop-down list.
  std::vector<std::u16string> items;
  // The device's window class of a placeholder ("SIPPREF"); kept as data.
  std::u16string windowClass;
};

struct DialogTemplate {
  int id = 0;
  std::u16string caption;
  int cx = 0;
  int cy = 0;
  std::u16string fontName;
  int pointSize = 8;
  DWORD style = 0;
  DWORD exStyle = 0;
  std::vector<ControlTemplate> controls;
};
