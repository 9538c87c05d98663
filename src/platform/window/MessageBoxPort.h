// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/types/WinTypes.h"

namespace platform {

// Asking the user: a modal box with a title, a text and the buttons and icon
// that `style` names (MB_OK or MB_YESNO, with MB_ICONINFORMATION or
// MB_ICONQUESTION). Returns IDOK, IDYES or IDNO. The Qt implementation shows a
// QMessageBox; tests install a scripted double.
class MessageBoxPort {
 public:
  virtual ~MessageBoxPort() = default;
  virtual int Show(const std::u16string& title, const std::u16string& text, UINT style) = 0;
};

}  // namespace platform
