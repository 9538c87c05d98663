// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/ResourceModule.h"

#include <algorithm>

namespace {

// Looks up a program's resources by number. The vectors are searched from front to back, so of two
// entries with the same id the first wins; strings come from a map. The pointers returned point
// into the module's own vectors, so adding or removing entries can leave them dangling.
template <class T>
const T* FindById(const std::vector<T>& items, int id) {
  const auto it = std::find_if(items.begin(), items.end(), [id](const T& item) { return item.id == id; });
  return it == items.end() ? nullptr : &*it;
}

}  // namespace

const DialogTemplate* ResourceModule::FindDialog(int id) const { return FindById(dialogs, id); }
const MenuTemplate* ResourceModule::FindMenu(int id) const { return FindById(menus, id); }
const MenuBarTemplate* ResourceModule::FindMenuBar(int id) const { return FindById(menuBars, id); }
HICON ResourceModule::FindIcon(int id) const { return FindById(icons, id); }
const AcceleratorTable* ResourceModule::FindAccelerators(int id) const { return FindById(accelerators, id); }

// An unknown id and a string stored empty give the caller the same answer.
std::u16string ResourceModule::LoadString(int id) const {
  const auto it = strings.find(id);
  return it == strings.end() ? std::u16string() : it->second;
}
