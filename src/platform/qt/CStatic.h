// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qt/CWnd.h"

// A static text control; its text is CWnd's.
class CStatic : public CWnd {
 public:
  bool CanBind(const QWidget* widget) const override;
};
