// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pieces TarveloResources puts together, one file each.

#include "platform/text/ShownText.h"
#include "platform/window/ResourceModule.h"

namespace ui::resources {

// Every text of the resources is marked for the catalogues' context
// "Resources", in which the framework translates it as a window shows it.
using platform::TemplateText;

// One control of a dialog template, positions and sizes in dialog units.
ControlTemplate Control(int id, ControlKind kind, int x, int y, int cx, int cy, std::u16string text, DWORD style,
                        std::u16string accessibleName);
// The control with a description for screen readers.
ControlTemplate Described(ControlTemplate c, std::u16string description);
// The static text `c` as the label of control `labelled`.
ControlTemplate Labelling(ControlTemplate c, int labelled);

DialogTemplate MainDialog();
DialogTemplate SettingsDialog();
MenuTemplate MainMenu();
MenuBarTemplate MainMenuBar();
AcceleratorTable MainKeys();
MenuBarTemplate SettingsBar();
AcceleratorTable SettingsKeys();
std::map<int, std::u16string> StringTable();
IconResource AppIcon();

}  // namespace ui::resources
