// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/resources/TarveloResources.h"

#include "ui/resources/ResourceParts.h"

namespace ui {

const ResourceModule& TarveloResources() {
  static const ResourceModule module{
      {resources::MainDialog(), resources::SettingsDialog()},
      {resources::MainMenu()},
      {resources::MainMenuBar(), resources::SettingsBar()},
      resources::StringTable(),
      {resources::AppIcon()},
      // The program draws itself for the screen's real density.
      {MarkerResource{u"CEUX", u"HI_RES_AWARE", 1}},
      {resources::MainKeys(), resources::SettingsKeys()},
  };
  return module;
}

}  // namespace ui
