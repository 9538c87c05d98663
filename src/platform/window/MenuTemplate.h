// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Menus, menu bars and key tables as the resources describe them, and the
// button that a dialog inserts into its menu bar.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/window/WindowTypes.h"

constexpr int I_IMAGENONE = -2;
constexpr std::uint8_t TBSTATE_ENABLED = 0x04;
constexpr std::uint8_t TBSTYLE_BUTTON = 0x00;
constexpr std::uint8_t TBSTYLE_DROPDOWN = 0x08;
constexpr std::uint8_t TBSTYLE_AUTOSIZE = 0x10;

struct MenuItemTemplate {
  int command = 0;  // 0 for a separator
  std::u16string text;
  bool separator = false;
  bool checkable = false;  // shows a check mark, set by CMenuBar::CheckMenuItem
};

struct PopupTemplate {
  std::u16string text;
  std::vector<MenuItemTemplate> items;
};

struct MenuTemplate {
  int id = 0;
  std::vector<PopupTemplate> popups;  // the sub-menus, by index
};

constexpr int kNoSubMenu = -1;

// One soft key of a menu bar resource. Its text is a string of the string
// table; a drop-down key opens a sub-menu of the bar's menu.
struct SoftKeyTemplate {
  int image = I_IMAGENONE;
  int command = 0;
  std::uint8_t state = TBSTATE_ENABLED;
  std::uint8_t style = TBSTYLE_AUTOSIZE;
  int textStringId = 0;
  int subMenu = kNoSubMenu;
};

struct MenuBarTemplate {
  int id = 0;
  int menuId = 0;
  std::vector<SoftKeyTemplate> keys;
};

// A soft key inserted at run time (CMenuBar::InsertButton).
struct SoftKeyButton {
  int image = I_IMAGENONE;
  int command = 0;
  std::uint8_t state = TBSTATE_ENABLED;
  std::uint8_t style = TBSTYLE_AUTOSIZE;
  std::uintptr_t data = 0;
  std::u16string text;
};

// A key that sends a command to the dialog. `keys` in Qt's portable text form
// ("Ctrl+U", "F5").
struct AcceleratorTemplate {
  std::u16string keys;
  int command = 0;
};

struct AcceleratorTable {
  int id = 0;
  std::vector<AcceleratorTemplate> entries;
};
