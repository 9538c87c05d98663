// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// Hands the pages that freed heap blocks occupy back to the system. Building
// a long list leaves megabytes of such blocks behind (the file's text, the
// items in table order, the sort's scratch), which the allocator keeps mapped
// for reuse that an idle window never makes.
void GiveFreedMemoryBack();

}  // namespace ui
