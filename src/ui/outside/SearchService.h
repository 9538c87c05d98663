// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusArgument>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include "ui/outside/SearchAnswers.h"

namespace ui {

// KRunner's match and action, as org.kde.krunner1 sends them.
struct RemoteMatch {
  QString id;
  QString text;
  QString iconName;
  int type = 0;  // 100: an exact match
  double relevance = 0;
  QVariantMap properties;
};
struct RemoteAction {
  QString id;
  QString text;
  QString iconName;
};
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action);

// The desktop's search on the session bus: one object that GNOME Shell
// asks as org.gnome.Shell.SearchProvider2 and KRunner as org.kde.krunner1.
// Activating a result copies the converted amount to the clipboard and
// says so in a notification; opening one starts the window on its amount.
// Started by the bus when first asked; ends after a while without
// questions, but not while the clipboard holds what it copied.
class SearchService : public QObject {
  Q_OBJECT

 public:
  // How long it stays without a question.
  static constexpr int kIdleExitMs = 5 * 60 * 1000;

  // `program` is the path of the program the window is opened with.
  explicit SearchService(QString program, QObject* parent = nullptr);

  std::vector<SearchResult> Answer(const QStringList& words);
  std::optional<SearchResult> Result(const QString& id);
  // Copies the result's amount and tells the user.
  void Copy(const SearchResult& result);
  // The window, with the result's amount and currencies, or with the
  // search's when it is no result.
  void Open(const std::optional<SearchResult>& result);

 private:
  void StillWanted();

  QString program_;
  SearchAnswers answers_;
  QTimer idle_;
};

}  // namespace ui

Q_DECLARE_METATYPE(ui::RemoteMatch)
Q_DECLARE_METATYPE(ui::RemoteAction)
