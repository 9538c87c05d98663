// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// All the resources of one program: dialogs, menus, menu bars, strings,
// icons, markers and key tables, found by number. A dialog keeps a reference
// to the module it was made from, so the module must outlive it (the
// program's own is a process-wide constant).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/window/DialogTemplate.h"
#include "platform/window/MenuTemplate.h"

struct IconImage {
  int size = 0;      // width and height in pixels
  std::string path;  // where the image lies in the program's Qt resources
};

struct IconResource {
  int id = 0;
  std::vector<IconImage> images;
  std::string scalablePath;  // the SVG drawing of the same icon, for the desktop
};

// A typed value that tells the platform something about the program.
struct MarkerResource {
  std::u16string type;
  std::u16string name;
  std::uint32_t value = 0;
};

// A loaded icon: valid for as long as its module.
using HICON = const IconResource*;

struct ResourceModule {
  std::vector<DialogTemplate> dialogs;
  std::vector<MenuTemplate> menus;
  std::vector<MenuBarTemplate> menuBars;
  std::map<int, std::u16string> strings;
  std::vector<IconResource> icons;
  std::vector<MarkerResource> markers;
  std::vector<AcceleratorTable> accelerators;

  // Null (or empty text) when the module holds no such resource.
  const DialogTemplate* FindDialog(int id) const;
  const MenuTemplate* FindMenu(int id) const;
  const MenuBarTemplate* FindMenuBar(int id) const;
  HICON FindIcon(int id) const;
  const AcceleratorTable* FindAccelerators(int id) const;
  std::u16string LoadString(int id) const;
};
