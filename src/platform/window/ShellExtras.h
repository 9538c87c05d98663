// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/types/WinTypes.h"

// Makes the shell's extra controls available. On the desktop there is
// nothing to prepare: the one such control a template holds, the input-panel
// preference control, is built as a hidden placeholder.
inline BOOL SHInitExtraControls() { return TRUE; }
