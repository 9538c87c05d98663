// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/resources/ResourceParts.h"

namespace ui::resources {

// Builds the entries of a dialog template's control list. Control fills the common members and
// leaves the rest at their defaults; Described and Labelling take an entry by value and return it
// with one more member set, so they can be wrapped around Control inside an initializer list.
ControlTemplate Control(int id, ControlKind kind, int x, int y, int cx, int cy, std::u16string text, DWORD style,
                        std::u16string accessibleName) {
  ControlTemplate c;
  c.id = id;
  c.kind = kind;
  c.x = x;
  c.y = y;
  c.cx = cx;
  c.cy = cy;
  c.text = std::move(text);
  c.style = style;
  c.accessibleName = std::move(accessibleName);
  return c;
}

ControlTemplate Described(ControlTemplate c, std::u16string description) {
  c.accessibleDescription = std::move(description);
  return c;
}

ControlTemplate Labelling(ControlTemplate c, int labelled) {
  c.labelFor = labelled;
  return c;
}

}  // namespace ui::resources
