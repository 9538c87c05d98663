// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/WaitCursor.h"

#include <QApplication>
#include <QCursor>

namespace platform {

// Qt keeps a stack of override cursors, which is exactly the nesting needed.
void BeginWaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
void EndWaitCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace platform
