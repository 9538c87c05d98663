// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/StartPicks.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "conversion/FirstPicks.h"
#include "conversion/PickByCode.h"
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
  if (g_settingsStore.firstStart) return FirstStartPositions(items, platform::Widen(platform::LocaleCurrencyCode()));
  // A kept code wins over the position, which names another currency once
  // the list has changed; without one (saved by an older version, or a
  // currency the list no longer holds) the position stands.
  const auto& values = g_appGlobals.settingValues;
  std::array<int, 3> positions{};
  for (std::size_t i = 0; i < positions.size(); ++i) {
    positions[i] = PickByCode(items, g_appGlobals.pickedCodes[i], StoredPosition(values[AppGlobals::Currency1 + i]));
  }
  return positions;
}
