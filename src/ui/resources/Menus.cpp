// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/resources/ResourceIds.h"
#include "ui/resources/ResourceParts.h"

namespace ui::resources {

// "&" marks an item's mnemonic.
MenuTemplate MainMenu() {
  MenuTemplate menu;
  menu.id = IDR_MENUBAR;
  menu.popups = {PopupTemplate{
      TemplateText("Resources", "Menu"),
      {
          MenuItemTemplate{IDM_UPDATE, TemplateText("Resources", "&Update"), false},
          MenuItemTemplate{IDM_AUTO_UPDATE, TemplateText("Resources", "Update Au&tomatically"), false, true},
          MenuItemTemplate{IDM_HISTORY, TemplateText("Resources", "&History"), false},
          MenuItemTemplate{IDM_CUSTOM_CURRENCIES, TemplateText("Resources", "&Custom Currencies…"), false},
          MenuItemTemplate{0, u"", true},
          MenuItemTemplate{IDM_ABOUT, TemplateText("Resources", "&About"), false},
      }}};
  return menu;
}

// One soft key; the dialog inserts "Exit" beside it when it opens.
MenuBarTemplate MainMenuBar() {
  // The key shows its text without an image. It sends the same command as F10 and Alt+M in
  // MainKeys, so key and keyboard open the menu by one path.
  SoftKeyTemplate menuKey;
  menuKey.image = I_IMAGENONE;
  menuKey.command = IDM_MENU;
  menuKey.state = TBSTATE_ENABLED;
  menuKey.style = TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE;
  menuKey.textStringId = IDS_MENU;
  menuKey.subMenu = 0;
  return MenuBarTemplate{IDR_MENUBAR, IDR_MENUBAR, {menuKey}};
}

// The desktop's keys for the menu bar and its commands.
AcceleratorTable MainKeys() {
  // Several keys may share a command, but each key stands here once. Ctrl+Q sends IDCANCEL, the
  // standard cancel command of a dialog, and so needs no command of its own.
  return AcceleratorTable{IDR_MENUBAR,
                          {
                              {u"F10", IDM_MENU},
                              {u"Alt+M", IDM_MENU},
                              {u"F5", IDM_UPDATE},
                              {u"Ctrl+U", IDM_UPDATE},
                              {u"Ctrl+H", IDM_HISTORY},
                              {u"Ctrl+Q", IDCANCEL},
                          }};
}

}  // namespace ui::resources

namespace ui::resources {

// The custom currencies' two soft keys, on the main menu (they open none of it).
MenuBarTemplate SettingsBar() {
  SoftKeyTemplate ok;
  ok.command = IDOK;
  ok.textStringId = IDS_OK;
  SoftKeyTemplate cancel;
  cancel.command = IDCANCEL;
  cancel.textStringId = IDS_CANCEL;
  return MenuBarTemplate{IDR_SETTINGS_BAR, IDR_MENUBAR, {ok, cancel}};
}

// Enter keeps what was typed, Escape leaves everything as it was.
AcceleratorTable SettingsKeys() {
  return AcceleratorTable{IDR_SETTINGS_BAR, {{u"Return", IDOK}, {u"Enter", IDOK}, {u"Escape", IDCANCEL}}};
}

}  // namespace ui::resources
