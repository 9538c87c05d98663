// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window: a dialog, one of its controls or its menu bar. The object only
// addresses its Qt widget; it is bound to it by the dialog (CDialog::BindControl)
// and falls back to doing nothing, reading empty text and -1, once the widget
// is gone.
//
// Screen coordinates. The dialog's window stands for the device's screen. Its
// client area, where the controls lie above the menu bar, begins at the
// screen's left edge and platform::TaskBarHeight pixels below its top, the
// height of the device's title bar for the installed screen metrics (26, 35 on
// a 320 x 320 screen at 128 pixels per logical inch, 52 on one of 480 x 480 or
// more at 192). A control's window rectangle is therefore its client
// rectangle moved down by that height, and a layout that subtracts the same
// height gets the client position back exactly.

#include <QPointer>
#include <QWidget>
#include <string>

#include "platform/qt/MessageMap.h"
#include "platform/window/ResourceModule.h"
#include "platform/window/WindowTypes.h"

class CWnd : public CMessageTarget {
 public:
  CWnd() = default;
  ~CWnd() override = default;

  QWidget* widget() const { return m_widget.data(); }
  bool IsBound() const { return !m_widget.isNull(); }

  // An edit field's text (setting it raises EN_UPDATE synchronously), a
  // drop-down list's selected item (empty when none; it cannot be set), a
  // label's or group box's text, a dialog's caption.
  void SetWindowText(const std::u16string& text);
  std::u16string GetWindowText() const;

  // In screen coordinates (see above); a dialog's is the whole screen.
  void GetWindowRect(RECT* rect) const;
  // From (0, 0) to the size of the client area.
  void GetClientRect(RECT* rect) const;

  // Moves (x, y in the parent's client coordinates) and sizes a control, and
  // puts it at the top or the bottom of its siblings' order; SWP_NOMOVE,
  // SWP_NOSIZE and SWP_NOZORDER leave out a part. The focus order of the
  // dialog follows the siblings' order, topmost first.
  BOOL SetWindowPos(InsertAfter insertAfter, int x, int y, int cx, int cy, UINT flags);

  // A dialog's large (ICON_BIG) or small (ICON_SMALL) icon: the biggest or the
  // smallest image of the icon resource.
  void SetIcon(HICON icon, int kind);

  // Whether this kind of window object can address the widget.
  virtual bool CanBind(const QWidget* widget) const;
  void Attach(QWidget* widget) { m_widget = widget; }

 private:
  QPointer<QWidget> m_widget;
};
