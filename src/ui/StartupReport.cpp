// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StartupReport.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>

namespace ui {

namespace {

// Waits for the window's first paint, then for the event loop to be about to
// block: by then the shown dialog holds its first converted amounts and every
// event its start queued has been handled.
class StartupWatch : public QObject {
 public:
  explicit StartupWatch(QWidget* window) : QObject(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !m_painted) {
      m_painted = true;
      watched->removeEventFilter(this);
      if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        m_idle = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &StartupWatch::Report);
      }
    }
    return false;
  }

 private:
  void Report() {
    std::fputs("startup-ready\n", stdout);
    std::fflush(stdout);
    disconnect(m_idle);
    deleteLater();
  }

  bool m_painted = false;
  QMetaObject::Connection m_idle;
};

}  // namespace

void ReportStartupWhenIdle(QWidget* window) {
  static bool armed = false;
  if (armed || window == nullptr || qEnvironmentVariable("TARVELO_REPORT_STARTUP") != QLatin1String("1")) return;
  armed = true;
  new StartupWatch(window);
}

}  // namespace ui
