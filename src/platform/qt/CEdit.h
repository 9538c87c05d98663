// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qt/CWnd.h"

// An edit control (one line). Its text is CWnd's; setting it raises EN_UPDATE
// synchronously.
class CEdit : public CWnd {
 public:
  // Selects the characters from `start` to `end`; equal positions put the
  // caret there with nothing selected. Positions are clamped to the text.
  void SetSel(int start, int end);
  // Scrolls the caret into view.
  void ScrollCaret();
  // Marks the field as holding invalid input, or takes the mark away.
  void MarkInvalid(bool invalid);
  // While its EN_UPDATE for a change by the user is handled: whether that
  // change put in more than one character at once (a paste, a drop).
  bool ChangePutInAtOnce() const;

  bool CanBind(const QWidget* widget) const override;
};
