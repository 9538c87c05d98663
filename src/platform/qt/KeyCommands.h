// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QObject>
#include <functional>
#include <vector>

#include "platform/window/MenuTemplate.h"

class QWidget;

namespace platform {

// The keys of a key table, bound to their commands in one window, which owns
// this object. A key works wherever the focus is in the window, an edit field
// included (which would otherwise keep some keys for itself: Ctrl+U erases its
// line), and not while a drop-down list or a menu of the window is open or a
// message box is up: those take the keys first.
class KeyCommands : public QObject {
 public:
  using CommandSink = std::function<void(int command)>;

  KeyCommands(QWidget* window, const AcceleratorTable& table, const CommandSink& sink);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QKeySequence> m_keys;
};

}  // namespace platform
