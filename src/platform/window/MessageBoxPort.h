// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/types/WinTypes.h"

namespace platform {

// Asking the user: a modal box with a title, a text and the buttons and icon
// that `style` names (MB_OK or MB_YESNO, with MB_ICONINFORMATION or
// MB_ICONQUESTION). Returns IDOK, IDYES or IDNO. A `detail` that is not empty
// is shown on request below the text: the reasons of a failure as the outside
// world gave them. The Qt implementation shows a QMessageBox; tests install a
// scripted double.
class MessageBoxPort {
 public:
  virtual ~MessageBoxPort() = default;
  virtual int Show(const std::u16string& title, const std::u16string& text, UINT style,
                   const std::u16string& detail) = 0;
};

}  // namespace platform
