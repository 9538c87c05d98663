// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/outside/SearchService.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QGuiApplication>
#include <QProcess>
#include <utility>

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

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match) {
  argument.beginStructure();
  argument << match.id << match.text << match.iconName << match.type << match.relevance << match.properties;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match) {
  argument.beginStructure();
  argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >> match.properties;
  argument.endStructure();
  return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action) {
  argument.beginStructure();
  argument << action.id << action.text << action.iconName;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action) {
  argument.beginStructure();
  argument >> action.id >> action.text >> action.iconName;
  argument.endStructure();
  return argument;
}

SearchService::SearchService(QString program, QObject* parent) : QObject(parent), program_(std::move(program)) {
  new GnomeSearchAdaptor(*this);
  new KRunnerAdaptor(*this);
  idle_.setSingleShot(true);
  connect(&idle_, &QTimer::timeout, this, [this] {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard != nullptr && clipboard->ownsClipboard()) return StillWanted();
    QCoreApplication::quit();
  });
  StillWanted();
}

void SearchService::StillWanted() { idle_.start(kIdleExitMs); }

std::vector<SearchResult> SearchService::Answer(const QStringList& words) {
  StillWanted();
  return answers_.Answer(words);
}

std::optional<SearchResult> SearchService::Result(const QString& id) {
  StillWanted();
  return answers_.Result(id);
}

void SearchService::Copy(const SearchResult& result) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(result.copied);
  // Sent without waiting for an answer: a desktop without a notification
  // service must not hold the shell's call up.
  QDBusMessage notify =
      QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                     QStringLiteral("/org/freedesktop/Notifications"),
                                     QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
  notify << QStringLiteral("Tarvelo") << 0u << QStringLiteral(TARVELO_APP_ID)
         << tr("Copied %1 %2").arg(result.copied, result.to) << result.name << QStringList() << QVariantMap() << -1;
  notify.setAutoStartService(true);
  QDBusConnection::sessionBus().send(notify);
}

void SearchService::Open(const std::optional<SearchResult>& result) {
  QStringList arguments;
  if (result) arguments << QStringLiteral("--open") << result->amount << result->from << result->to;
  QProcess::startDetached(program_, arguments);
}

bool PublishSearchService(SearchService& service) {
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
