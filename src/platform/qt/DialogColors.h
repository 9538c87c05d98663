// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/window/WindowTypes.h"

namespace platform {

// The application's default dialog colours: the background and text of
// the framework's dialogs with their labels and group boxes, and of message
// boxes, laid over the desktop's palette again whenever that changes. Edit
// fields, lists, menus and buttons keep the desktop's own colours, and so
// does every other window. Needs the QApplication.
void ApplyDialogColors(COLORREF background, COLORREF text);

}  // namespace platform
