// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/resources/ResourceIds.h"
#include "ui/resources/ResourceParts.h"

namespace ui::resources {

// Gives the soft keys' string identifiers their texts, which the menu bar templates name by number
// through textStringId.
std::map<int, std::u16string> StringTable() {
  return {{IDS_MENU, TemplateText("Resources", "Menu")},
          {IDS_OK, TemplateText("Resources", "OK")},
          {IDS_CANCEL, TemplateText("Resources", "Cancel")}};
}

}  // namespace ui::resources
