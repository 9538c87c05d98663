// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>

#include "update/CRateUpdater.h"
#include "update/HistorySnapshots.h"

// The history that the "History" command shows: the kept one while it is
// fresh; else a new download, kept for the next time; else, when the
// download fails (offline, refused, a damaged body), the kept one however
// old. The currency API's weekly days go with it: those kept beside it
// while it is fresh or when the download fails, else those the download
// brought. None when there is none to show (the failure has been told) or
// the user cancelled the download.
std::optional<RateHistories> ObtainHistory(CRateUpdater& updater, std::chrono::system_clock::time_point now);
