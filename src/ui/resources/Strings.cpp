// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/resources/ResourceIds.h"
#include "ui/resources/ResourceParts.h"

namespace ui::resources {

// Builds a fresh map on each call, holding one entry, the text for IDS_MENU.
std::map<int, std::u16string> StringTable() { return {{IDS_MENU, TemplateText("Resources", "Menu")}}; }

}  // namespace ui::resources
