// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/ListPopup.h"

namespace platform {

ListPopup::ListPopup(QWidget* list) : QFrame(list, Qt::Popup) {}

}  // namespace platform
