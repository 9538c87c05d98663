// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/HistoryFetch.h"

#include <string>
#include <utility>

#include "update/FeedReaders.h"
#include "update/HistoryFile.h"

std::optional<RateHistories> ObtainHistory(CRateUpdater& updater, std::chrono::system_clock::time_point now) {
  const std::u16string path = HistoryFilePath();
  // The kept file and a download are read as one command's reads.
  const FeedReadersInUse readers;
  // A fresh file that the reader refuses is as good as none.
  if (IsKeptHistoryFresh(path, now)) {
    if (auto kept = updater.ReadKept(path)) return kept;
  }

  std::optional<RateHistories> downloaded;
  switch (updater.FetchHistory(path, downloaded)) {
    case CRateUpdater::FetchResult::Downloaded: return downloaded;
    case CRateUpdater::FetchResult::Cancelled: return std::nullopt;
    case CRateUpdater::FetchResult::Failed: break;
  }
  return updater.ReadKept(path);
}
