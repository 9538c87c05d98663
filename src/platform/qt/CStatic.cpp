// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/CStatic.h"

#include <QLabel>

// Accepts for binding only a QLabel or a subclass; null fails.
bool CStatic::CanBind(const QWidget* w) const { return qobject_cast<const QLabel*>(w) != nullptr; }
