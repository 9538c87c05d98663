// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/CMenuBar.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include "platform/qt/DialogWindow.h"
#include "platform/qt/TemplateTexts.h"

// Builds a row of push buttons on a child widget of the window and turns clicks and menu choices
// into calls of the command sink. Load and InsertButton both go through Insert, which makes the
// key, wires it, records it in m_keys and has Relayout rebuild the row from that list. Commands
// are kept as decimal object names on keys and menu items; PressButton and CheckMenuItem search by
// these names, so Insert must keep setting them.
CMenuBar::CMenuBar(QWidget* window, CommandSink sink) : m_sink(std::move(sink)) {
  auto* bar = new QWidget(window);
  bar->setObjectName(QStringLiteral("menubar"));
  bar->setAccessibleName(QCoreApplication::translate("Framework", "Menu bar"));
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(2, 2, 2, 2);
  Attach(bar);
  bar->show();
}

bool CMenuBar::Load(const ResourceModule& resources, const MenuBarTemplate& bar) {
  const MenuTemplate* menu = resources.FindMenu(bar.menuId);
  for (const SoftKeyTemplate& key : bar.keys) {
    const PopupTemplate* popup = nullptr;
    if (key.subMenu != kNoSubMenu) {
      // Only a key that names a sub-menu needs the menu: with two popups, 0 and 1 pass and 2 makes
      // the load fail.
      if (menu == nullptr || key.subMenu < 0 || key.subMenu >= static_cast<int>(menu->popups.size())) return false;
      popup = &menu->popups[static_cast<std::size_t>(key.subMenu)];
    }
    const SoftKeyButton button{key.image, key.command, key.state, key.style, 0, resources.LoadString(key.textStringId)};
    Insert(GetButtonCount(), button, popup);
  }
  return true;
}

BOOL CMenuBar::InsertButton(int index, const SoftKeyButton& button) { return Insert(index, button, nullptr); }

bool CMenuBar::PressButton(int command) {
  const QString name = QString::number(command);
  for (const QPointer<QPushButton>& key : m_keys) {
    // Disabled keys are passed over, so a later enabled key with the same command is still found.
    if (key && key->objectName() == name && key->isEnabled()) {
      key->click();
      return true;
    }
  }
  return false;
}

bool CMenuBar::CheckMenuItem(int command, bool checked) {
  QWidget* bar = widget();
  if (bar == nullptr) return false;
  // The search is recursive, since the actions belong to menus, which belong to the keys.
  // setChecked does not emit triggered, so no command is sent.
  for (QAction* action : bar->findChildren<QAction*>(QString::number(command))) {
    if (!action->isCheckable()) continue;
    action->setChecked(checked);
    return true;
  }
  return false;
}

BOOL CMenuBar::Insert(int index, const SoftKeyButton& button, const PopupTemplate* popup) {
  QWidget* bar = widget();
  // An index equal to the count appends: with two keys, 0 to 2 are accepted and 3 is refused.
  if (bar == nullptr || index < 0 || index > GetButtonCount()) return FALSE;

  const QString text = platform::TemplateShown(button.text);
  auto* key = new QPushButton(text, bar);
  key->setObjectName(QString::number(button.command));
  key->setAccessibleName(text);
  // Enter in an edit field must not press a soft key.
  key->setAutoDefault(false);
  key->setEnabled((button.state & TBSTATE_ENABLED) != 0);
  if ((button.style & TBSTYLE_AUTOSIZE) == 0) key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

  if (popup != nullptr) {
    auto* menu = new QMenu(key);
    menu->setAccessibleName(text);
    for (const MenuItemTemplate& item : popup->items) {
      if (item.separator) {
        menu->addSeparator();
        continue;
      }
      QAction* action = menu->addAction(platform::TemplateShown(item.text));
      action->setObjectName(QString::number(item.command));
      action->setCheckable(item.checkable);
      const int command = item.command;
      // The lambda holds its own copy of the sink; the bar as context ends the connection when it
      // is destroyed.
      QObject::connect(action, &QAction::triggered, bar, [sink = m_sink, command] { sink(command); });
    }
    QObject::connect(key, &QPushButton::clicked, menu, [key, menu] {
      // The menu's bottom edge meets the key's top: for a key at y 300 and a menu 80 high, the
      // menu opens at 220.
      const QPoint above = key->mapToGlobal(QPoint(0, 0)) - QPoint(0, menu->sizeHint().height());
      menu->popup(above);
    });
  } else {
    const int command = button.command;
    QObject::connect(key, &QPushButton::clicked, bar, [sink = m_sink, command] { sink(command); });
  }
  key->show();  // a child added to a shown window stays hidden otherwise
  m_keys.insert(m_keys.begin() + index, key);
  Relayout();
  return TRUE;
}

void CMenuBar::Relayout() {
  QWidget* bar = widget();
  auto* row = static_cast<QHBoxLayout*>(bar->layout());
  while (QLayoutItem* item = row->takeAt(0)) delete item;  // the keys stay, only their places go
  // Keys at both ends, as the device's two soft keys sit.
  for (std::size_t i = 0; i < m_keys.size(); ++i) {
    if (i > 0) row->addStretch(1);
    row->addWidget(m_keys[i].data());
  }
  // A lone key has no gap to stretch, so the stretch goes after it and keeps it at the left end.
  if (m_keys.size() == 1) row->addStretch(1);
  row->activate();
  if (auto* window = qobject_cast<platform::DialogWindow*>(bar->window())) {
    window->ArrangeFrame();
    window->ChainFocusOrder();
  }
}
