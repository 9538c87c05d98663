// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/ApplicationEntry.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/qt/CWinApp.h"
#include "platform/qt/DecimalSeparator.h"
#include "platform/qt/DisplayCheck.h"

namespace platform {

namespace {

std::string ProgramName(char** argv) {
  const std::string path = argv != nullptr && argv[0] != nullptr ? argv[0] : "";
  const std::string name = path.substr(path.find_last_of('/') + 1);
  return name.empty() ? std::string("tarvelo") : name;
}

}  // namespace

int RunApplication(int& argc, char** argv, CWinApp& app) {
  if (const auto problem = DisplayProblem([](const char* name) { return std::getenv(name); })) {
    std::fprintf(stderr, "%s: %s\n", ProgramName(argv).c_str(), problem->c_str());
    return 1;
  }
  ReadUserLocaleAtStart();
  std::unique_ptr<QApplication> own;
  if (QApplication::instance() == nullptr) own = std::make_unique<QApplication>(argc, argv);
  QApplication::setApplicationName(QString::fromStdU16String(app.AppName()));
  QGuiApplication::setDesktopFileName(QString::fromStdString(ProgramName(argv)));
  if (!app.StartApplication()) return 0;
  return QApplication::exec();
}

}  // namespace platform
