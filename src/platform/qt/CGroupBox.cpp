// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/CGroupBox.h"

#include <QGroupBox>

// Accepts for binding only a QGroupBox or a subclass; null fails.
bool CGroupBox::CanBind(const QWidget* w) const { return qobject_cast<const QGroupBox*>(w) != nullptr; }
