// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/HistoryFetch.h"

#include <string>

#include "update/HistoryFile.h"

std::optional<feed::RateHistory> ObtainHistory(CRateUpdater& updater,
                                               std::chrono::system_clock::time_point now) {
  const std::u16string path = HistoryFilePath();
  std::optional<KeptHistory> kept = ReadKeptHistory(path, now);
  if (kept && kept->fresh) return std::move(kept->history);

  std::u16string downloaded;
  switch (updater.FetchHistory(path, downloaded)) {
    case CRateUpdater::FetchResult::Downloaded:
      return ReadHistoryText(downloaded);
    case CRateUpdater::FetchResult::Cancelled:
      return std::nullopt;
    case CRateUpdater::FetchResult::Failed:
      break;
  }
  if (kept) return std::move(kept->history);
  return std::nullopt;
}
