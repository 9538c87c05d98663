// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qt/CWnd.h"

// A group box; its text is its title.
class CGroupBox : public CWnd {
 public:
  bool CanBind(const QWidget* widget) const override;
};
