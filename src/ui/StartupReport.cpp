// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StartupReport.h"

#include <QAbstractEventDispatcher>
#include <QObject>
#include <QString>
#include <QWidget>
#include <cstdio>
#include <memory>

#include "ui/WhenIdle.h"

namespace ui {

void ReportStartupWhenIdle(QWidget* window) {
  static bool armed = false;
  if (armed || window == nullptr || qEnvironmentVariable("TARVELO_REPORT_STARTUP") != QLatin1String("1")) return;
  armed = true;
  // Drawn, and then the loop about to block: nothing its start queued is left.
  WhenDrawnAndIdle(window, [] {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr) return;
    auto idle = std::make_shared<QMetaObject::Connection>();
    *idle = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [idle] {
      std::fputs("startup-ready\n", stdout);
      std::fflush(stdout);
      QObject::disconnect(*idle);
    });
  });
}

}  // namespace ui
