// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Hands the pages that freed heap blocks occupy back to the system, which
// the allocator would keep mapped for a reuse that may never come: after a
// long list is built (the file's text, the items in table order, the sort's
// scratch) and after an unloaded module's work.
void GiveFreedMemoryBack();

}  // namespace platform
