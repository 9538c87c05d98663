// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/ApplicationEntry.h"

#include <QApplication>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/diagnostics/StandardError.h"
#include "platform/qt/CWinApp.h"
#include "platform/qt/PlatformPlugins.h"
#include "platform/window/DecimalSeparator.h"
#include "platform/window/DisplayCheck.h"

namespace platform {

int RunApplication(int& argc, char** argv, CWinApp& app) {
  const DisplayChoice display =
      ChooseDisplay([](const char* name) { return std::getenv(name); }, PlatformPluginInstalled);
  if (display.problem) {
    TellStandardError({*display.problem});
    return 1;
  }
  ReadUserLocaleAtStart();
  std::unique_ptr<QApplication> own;
  if (QApplication::instance() == nullptr) {
    // The choice is for Qt alone: the programs this one starts (the browser)
    // get the environment as it was.
    if (display.platform) ::setenv("QT_QPA_PLATFORM", display.platform->c_str(), 1);
    own = std::make_unique<QApplication>(argc, argv);
    if (display.platform) ::unsetenv("QT_QPA_PLATFORM");
  }
  QApplication::setApplicationName(QString::fromStdU16String(app.AppName()));
  // Wayland's application id: the name of the desktop entry.
  QGuiApplication::setDesktopFileName(QStringLiteral(TARVELO_APP_ID));
  if (!app.StartApplication()) return 0;
  return QApplication::exec();
}

}  // namespace platform
