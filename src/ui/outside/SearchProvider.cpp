// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/outside/SearchProvider.h"

#include <QDBusConnection>
#include <QDBusMetaType>
#include <QGuiApplication>

#include "platform/diagnostics/StandardError.h"
#include "ui/language/Language.h"
#include "ui/outside/SearchAdaptors.h"

namespace ui {

namespace {

const QString kServiceName = QStringLiteral(TARVELO_APP_ID ".SearchProvider");
const QString kObjectPath = QStringLiteral("/" TARVELO_APP_PATH "/SearchProvider");

// The clipboard lives with the process that copied: X11 (and Xwayland,
// whose selection the compositor hands to Wayland clients) serves it
// without the focus a Wayland client needs to copy at all. Without a
// display the service still answers, and its clipboard is its own.
// True when it named one, which the window it opens must not inherit.
bool ChoosePlatform() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return false;
  if (qEnvironmentVariableIsSet("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
  } else if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "wayland");
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  return true;
}

}  // namespace

bool PublishSearchService(SearchService& service) {
  new GnomeSearchAdaptor(service);
  new KRunnerAdaptor(service);
  qDBusRegisterMetaType<RemoteMatch>();
  qDBusRegisterMetaType<RemoteAction>();
  qDBusRegisterMetaType<QList<RemoteMatch>>();
  qDBusRegisterMetaType<QList<RemoteAction>>();
  qDBusRegisterMetaType<QList<QVariantMap>>();
  QDBusConnection bus = QDBusConnection::sessionBus();
  return bus.isConnected() && bus.registerObject(kObjectPath, &service, QDBusConnection::ExportAdaptors) &&
         bus.registerService(kServiceName);
}

int RunSearchService(int argc, char** argv) {
  const bool named = ChoosePlatform();
  QGuiApplication application(argc, argv);
  if (named) qunsetenv("QT_QPA_PLATFORM");
  QGuiApplication::setQuitOnLastWindowClosed(false);
  UseLanguage(QLocale::system());
  SearchService service(QCoreApplication::applicationFilePath());
  if (!PublishSearchService(service)) {
    platform::TellStandardError({"cannot offer the search on the session bus"});
    return 1;
  }
  return QGuiApplication::exec();
}

}  // namespace ui
