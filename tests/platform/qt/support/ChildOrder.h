// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class CDialog;

namespace testing_support {

// The dialog's control numbers in the siblings' stacking order, topmost
// first (IDC_STATIC for a control without a number), as SetWindowPos left
// them.
std::vector<int> ChildOrderFromTop(const CDialog& dialog);

}  // namespace testing_support
