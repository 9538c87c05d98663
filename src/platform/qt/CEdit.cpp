// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/CEdit.h"

#include <algorithm>

#include "platform/qt/ControlWidgets.h"

namespace {

platform::EditField* EditOf(QWidget* w) { return qobject_cast<platform::EditField*>(w); }

}  // namespace

void CEdit::SetSel(int start, int end) {
  platform::EditField* edit = EditOf(widget());
  if (edit == nullptr) return;
  const int length = static_cast<int>(edit->text().size());
  start = std::clamp(start, 0, length);
  end = std::clamp(end, 0, length);
  if (start == end) {
    edit->setCursorPosition(end);
  } else {
    edit->setSelection(start, end - start);
  }
}

void CEdit::ScrollCaret() {
  // A line edit keeps its caret in view whenever it is drawn; asking for a
  // redraw is all that is left to do.
  if (platform::EditField* edit = EditOf(widget())) edit->update();
}

void CEdit::MarkInvalid(bool invalid) {
  if (platform::EditField* edit = EditOf(widget())) edit->SetInvalidMark(invalid);
}

bool CEdit::ChangePutInAtOnce() const {
  const platform::EditField* edit = qobject_cast<const platform::EditField*>(widget());
  return edit != nullptr && edit->ChangePutInAtOnce();
}

bool CEdit::CanBind(const QWidget* w) const { return qobject_cast<const platform::EditField*>(w) != nullptr; }
