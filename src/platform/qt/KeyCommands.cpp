// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/KeyCommands.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

namespace platform {

// Each shortcut's handler holds its own copy of the sink, so the caller's may go away, but
// whatever the sink refers to must last as long as the window.
KeyCommands::KeyCommands(QWidget* window, const AcceleratorTable& table, const CommandSink& sink) : QObject(window) {
  for (const AcceleratorTemplate& entry : table.entries) {
    const QKeySequence keys(QString::fromStdU16String(entry.keys), QKeySequence::PortableText);
    if (keys.isEmpty()) continue;
    auto* shortcut = new QShortcut(keys, window);
    shortcut->setContext(Qt::WindowShortcut);
    // A held key runs its command once: "Update" must not queue up.
    shortcut->setAutoRepeat(false);
    const int command = entry.command;
    connect(shortcut, &QShortcut::activated, this, [sink, command] { sink(command); });
    m_keys.push_back(keys);
  }
  // Reaches the edit fields that exist now, so the window's controls must be created before this
  // object.
  for (QLineEdit* edit : window->findChildren<QLineEdit*>()) edit->installEventFilter(this);
}

// Qt offers a key to the focused widget as a ShortcutOverride before it runs a shortcut; a widget
// that accepts it gets the key as ordinary input instead.
bool KeyCommands::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    if (std::find(m_keys.begin(), m_keys.end(), pressed) != m_keys.end()) {
      // Not claimed by the field: the window's shortcut runs.
      event->ignore();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace platform
