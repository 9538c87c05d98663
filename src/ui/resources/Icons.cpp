// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/resources/ResourceIds.h"
#include "ui/resources/ResourceParts.h"

namespace ui::resources {

// The images are embedded as Qt resources (icons/ in this folder).
IconResource AppIcon() {
  return IconResource{IDI_TARVELO,
                      {IconImage{32, ":/tarvelo/icons/tarvelo-32.png"},
                       IconImage{16, ":/tarvelo/icons/tarvelo-16.png"}},
                      ":/tarvelo/icons/tarvelo.svg"};
}

}  // namespace ui::resources
