// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/window/MessageBoxPort.h"

namespace platform {

// A QMessageBox over the active window, with plain text. MB_YESNO gives Yes
// and No (Escape answers No), anything else an OK button; MB_ICONINFORMATION
// and MB_ICONQUESTION choose the icon, no icon flag shows none. A detail is
// the box's detailed text, behind Qt's own "Show Details..." button.
class QtMessageBoxes : public MessageBoxPort {
 public:
  int Show(const std::u16string& title, const std::u16string& text, UINT style, const std::u16string& detail) override;
};

}  // namespace platform
