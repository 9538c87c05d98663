// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A dialog's menu bar: a row of soft keys along the bottom of the window. A
// drop-down key opens its sub-menu above itself; any other key, and every
// menu item, sends its command to the dialog as WM_COMMAND with code 0. The
// keys take the focus with Tab after the dialog's controls, Space presses
// one, and the arrow keys and Enter work the open menu.

#include <QPointer>
#include <functional>
#include <vector>

#include "platform/qt/CWnd.h"
#include "platform/window/MenuTemplate.h"
#include "platform/window/ResourceModule.h"

class QMenu;
class QPushButton;

class CMenuBar : public CWnd {
 public:
  using CommandSink = std::function<void(int command)>;

  // The bar's widget is a child of `window`, which owns it.
  CMenuBar(QWidget* window, CommandSink sink);

  // The keys of a menu bar resource, their texts from the string table and
  // their sub-menus from the bar's menu. False when the menu is missing.
  bool Load(const ResourceModule& resources, const MenuBarTemplate& bar);

  // Inserts a key before position `index` (0 is the leftmost); FALSE when
  // `index` is beyond the last position.
  BOOL InsertButton(int index, const SoftKeyButton& button);
  int GetButtonCount() const { return static_cast<int>(m_keys.size()); }
  // Presses the enabled key of `command` as a click does. False when there is
  // none.
  bool PressButton(int command);
  // Sets or clears the check mark of the checkable menu item of `command`.
  // False when there is none.
  bool CheckMenuItem(int command, bool checked);

 private:
  BOOL Insert(int index, const SoftKeyButton& button, const PopupTemplate* popup);
  void Relayout();

  CommandSink m_sink;
  std::vector<QPointer<QPushButton>> m_keys;
};
