// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/window/ResourceModule.h"
#include "ui/resources/ResourceIds.h"

namespace ui {

// The program's resources: dialogs 102 and 135, menu and menu bar 134, the
// string table, icon 128 and the high-resolution marker. Built once; lives
// until the process ends.
const ResourceModule& TarveloResources();

}  // namespace ui
