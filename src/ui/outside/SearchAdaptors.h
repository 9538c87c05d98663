// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusAbstractAdaptor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "ui/outside/SearchService.h"

namespace ui {

// org.gnome.Shell.SearchProvider2: asked on every key of a search in the
// overview; the results are ids, described by GetResultMetas.
class GnomeSearchAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

 public:
  explicit GnomeSearchAdaptor(SearchService& service);

 public slots:
  QStringList GetInitialResultSet(const QStringList& terms);
  QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
  QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
  void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
  void LaunchSearch(const QStringList& terms, uint timestamp);

 private:
  SearchService& service_;
};

// org.kde.krunner1: KRunner asks Match with the whole text typed.
class KRunnerAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

 public:
  explicit KRunnerAdaptor(SearchService& service);

 public slots:
  QList<RemoteAction> Actions();
  QList<RemoteMatch> Match(const QString& query);
  void Run(const QString& matchId, const QString& actionId);

 private:
  SearchService& service_;
};

}  // namespace ui
