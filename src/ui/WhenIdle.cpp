// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WhenIdle.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace ui {

namespace {

// Waits for the window's first paint, then for the events queued so far:
// a zero timer fires once the loop has handled them. A child of the window,
// so that it goes with it.
class IdleWatch : public QObject {
 public:
  IdleWatch(QWidget* window, std::function<void()> then) : QObject(window), m_then(std::move(then)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !m_painted) {
      m_painted = true;
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, &IdleWatch::Run);
    }
    return false;
  }

 private:
  void Run() {
    deleteLater();
    if (m_then) std::exchange(m_then, nullptr)();
  }

  bool m_painted = false;
  std::function<void()> m_then;
};

}  // namespace

void WhenDrawnAndIdle(QWidget* window, std::function<void()> then) {
  if (window != nullptr) new IdleWatch(window, std::move(then));
}

}  // namespace ui
