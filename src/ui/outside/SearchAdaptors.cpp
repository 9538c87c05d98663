// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/outside/SearchAdaptors.h"

namespace ui {

namespace {

// Puts two desktop search protocols in front of one SearchService, which does the work and holds
// the state. GNOME Shell first gets ids and then asks for their descriptions, while KRunner gets
// complete matches in one reply. When the user picks a result, both hand back its id, and the
// service works the result out again from it, so no result list is kept here.
constexpr int kExactMatch = 100;
const QString kOpenAction = QStringLiteral("open");

QStringList Ids(const std::vector<SearchResult>& results) {
  QStringList ids;
  for (const SearchResult& result : results) ids.append(result.id);
  return ids;
}

}  // namespace

// The service becomes the QObject parent and deletes the adaptor, which therefore has to be
// created with new. ExportAdaptors finds the adaptors as children of the registered object.
GnomeSearchAdaptor::GnomeSearchAdaptor(SearchService& service) : QDBusAbstractAdaptor(&service), service_(service) {}

QStringList GnomeSearchAdaptor::GetInitialResultSet(const QStringList& terms) { return Ids(service_.Answer(terms)); }

QStringList GnomeSearchAdaptor::GetSubsearchResultSet(const QStringList&, const QStringList& terms) {
  // A narrower search may name another currency: asked afresh, which costs
  // no more than filtering.
  return Ids(service_.Answer(terms));
}

QList<QVariantMap> GnomeSearchAdaptor::GetResultMetas(const QStringList& identifiers) {
  QList<QVariantMap> metas;
  for (const QString& id : identifiers) {
    const std::optional<SearchResult> result = service_.Result(id);
    // An id that no longer gives a result is left out, so the reply can be shorter than the
    // request.
    if (!result) continue;
    metas.append(QVariantMap{{QStringLiteral("id"), result->id},
                             {QStringLiteral("name"), result->name},
                             {QStringLiteral("description"), result->description},
                             {QStringLiteral("gicon"), QStringLiteral(TARVELO_APP_ID)}});
  }
  return metas;
}

void GnomeSearchAdaptor::ActivateResult(const QString& identifier, const QStringList&, uint) {
  if (const std::optional<SearchResult> result = service_.Result(identifier)) service_.Copy(*result);
}

void GnomeSearchAdaptor::LaunchSearch(const QStringList& terms, uint) {
  const std::vector<SearchResult> results = service_.Answer(terms);
  // Without a result the window is opened with no amount.
  service_.Open(results.empty() ? std::nullopt : std::optional<SearchResult>(results.front()));
}

KRunnerAdaptor::KRunnerAdaptor(SearchService& service) : QDBusAbstractAdaptor(&service), service_(service) {}

QList<RemoteAction> KRunnerAdaptor::Actions() {
  return {RemoteAction{kOpenAction, SearchService::tr("Open in Tarvelo"), QStringLiteral(TARVELO_APP_ID)}};
}

QList<RemoteMatch> KRunnerAdaptor::Match(const QString& query) {
  QList<RemoteMatch> matches;
  // The whole text goes in as a single word; ReadConversionTerms splits it at spaces.
  for (const SearchResult& result : service_.Answer({query})) {
    matches.append(RemoteMatch{result.id, result.name, QStringLiteral(TARVELO_APP_ID), kExactMatch, 1.0,
                               QVariantMap{{QStringLiteral("subtext"), result.description}}});
  }
  return matches;
}

void KRunnerAdaptor::Run(const QString& matchId, const QString& actionId) {
  const std::optional<SearchResult> result = service_.Result(matchId);
  if (!result) return;
  // Any other action id, the empty one included, copies the amount.
  if (actionId == kOpenAction) {
    service_.Open(result);
  } else {
    service_.Copy(*result);
  }
}

}  // namespace ui
