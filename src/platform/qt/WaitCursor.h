// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// The application-wide wait cursor. Begin and End nest: the cursor goes back
// to normal at the End that matches the first Begin. An End without a Begin
// does nothing.
void BeginWaitCursor();
void EndWaitCursor();

}  // namespace platform
