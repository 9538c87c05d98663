// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/StartPicks.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "conversion/FirstPicks.h"
#include "data/AppGlobals.h"
#include "data/NumberText.h"
#include "data/SettingsStore.h"
#include "platform/sysinfo/LocaleCurrency.h"
#include "platform/text/CodePage.h"

namespace {

int StoredPosition(const std::u16string& setting) {
  const auto narrow = WideToNarrow(setting);
  errno = 0;
  const long value = std::strtol(narrow.get(), nullptr, 10);
  if (errno == ERANGE || value < INT_MIN || value > INT_MAX) return -1;
  return static_cast<int>(value);
}

}  // namespace

std::array<int, 3> StartPositions(const std::vector<std::u16string>& items) {
  const auto& values = g_appGlobals.settingValues;
  std::array<int, 3> positions{StoredPosition(values[AppGlobals::Currency1]),
                               StoredPosition(values[AppGlobals::Currency2]),
                               StoredPosition(values[AppGlobals::Currency3])};
  if (g_settingsStore.firstStart) {
    if (const auto picks = FirstStartPositions(items, platform::Widen(platform::LocaleCurrencyCode()))) {
      positions = *picks;
    }
  }
  return positions;
}
