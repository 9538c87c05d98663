// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/outside/SearchService.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QProcess>
#include <utility>

namespace ui {

// Carries KRunner's structures over D-Bus and runs the service behind both search adaptors.
// Questions and id lookups pass through to SearchAnswers, and each one restarts the idle timer. A
// chosen result is then either copied, with a notification, or opened in a separate process. When
// the timer runs out the application quits, unless it still owns the clipboard.
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match) {
  argument.beginStructure();
  argument << match.id << match.text << match.iconName << match.type << match.relevance << match.properties;
  argument.endStructure();
  return argument;
}

// D-Bus structures carry no field names, so the order and types here must match the writer's:
// (sssida{sv}). Registering the type needs both operators, even though matches are only sent.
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
  idle_.setSingleShot(true);
  connect(&idle_, &QTimer::timeout, this, [this] {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // Quitting now could lose the copied text, so another full interval is waited and ownership is
    // checked again.
    if (clipboard != nullptr && clipboard->ownsClipboard()) return StillWanted();
    QCoreApplication::quit();
  });
  // Started at once, so that a service nobody asks ends too.
  StillWanted();
}

// Starting a running timer sets it back to the full five minutes.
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
  // The types form the call's signature: 0u has to stay unsigned. Zero replaces no earlier
  // notification, and -1 leaves the display time to the notification service.
  notify << QStringLiteral("Tarvelo") << 0u << QStringLiteral(TARVELO_APP_ID)
         << tr("Copied %1 %2").arg(result.copied, result.to) << result.name << QStringList() << QVariantMap() << -1;
  notify.setAutoStartService(true);
  QDBusConnection::sessionBus().send(notify);
}

void SearchService::Open(const std::optional<SearchResult>& result) {
  QStringList arguments;
  if (result) arguments << QStringLiteral("--open") << result->amount << result->from << result->to;
  // Detached, so the window outlives this service. The arguments go as a list, with no shell to
  // split or expand them.
  QProcess::startDetached(program_, arguments);
}

}  // namespace ui
