// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/window/WindowTypes.h"

namespace platform {

// The application's default dialog colours: the background and text of
// dialogs, labels, group boxes and message boxes. Edit fields, lists, menus
// and buttons keep the desktop's own colours. Needs the QApplication.
void ApplyDialogColors(COLORREF background, COLORREF text);

}  // namespace platform
