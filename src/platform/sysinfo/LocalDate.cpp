// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sysinfo/LocalDate.h"

#include <ctime>

#include "platform/types/PlatformServices.h"

namespace platform {

// Gives the local calendar day as a day count, taking the installed services' day first, then the
// system clock in local time, and the UTC day if that conversion fails.
std::chrono::sys_days LocalToday() {
  if (const auto& today = InstalledServices().today) return *today;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) {
    return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  }
  using namespace std::chrono;
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 mean March 2024.
  return sys_days(year(local.tm_year + 1900) / month(static_cast<unsigned>(local.tm_mon + 1)) /
                  day(static_cast<unsigned>(local.tm_mday)));
}

}  // namespace platform
