// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/RateAge.h"

#include <algorithm>

#include "feed/RateDate.h"
#include "platform/text/CodePage.h"
#include "platform/text/ShownText.h"

namespace {

// Turns dates in the list's words into ages in days and holds them against two thresholds.
// RateAgeInDays brings `today` into the feed's calendar type so that DaysBetween gets both days in
// one form; the warning on the line and the automatic update both build on it.
feed::CalendarDate CalendarDay(std::chrono::sys_days day) {
  const std::chrono::year_month_day date(day);
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

}  // namespace

std::optional<int> RateAgeInDays(std::u16string_view date, std::chrono::sys_days today) {
  const auto day = feed::ParseListDate(platform::EncodeCodePage(date), CalendarDay(today));
  if (!day) return std::nullopt;
  return feed::DaysBetween(*day, CalendarDay(today));
}

AgedLastUpdate LastUpdateLineWithAge(std::u16string_view listDate, const std::vector<ShownCurrency>& shown,
                                     std::chrono::sys_days today, const DateShower& shownDate) {
  AgedLastUpdate line{LastUpdateLine(listDate, shown, shownDate)};
  // An empty line or a list date that does not parse leaves this unset, and no age is added
  // whatever dates the currencies have.
  std::optional<int> oldest = line.text.empty() ? std::nullopt : RateAgeInDays(listDate, today);
  // The line names only dates older than the list's, so the oldest age is
  // the list's unless a shown currency is older still.
  if (oldest) {
    for (const ShownCurrency& currency : shown) {
      // With a list 3 days old and a currency 9 days old, 9 is kept; being over 7, it marks the
      // line stale.
      if (const auto age = RateAgeInDays(currency.asOf, today)) oldest = std::max(*oldest, *age);
    }
  }
  if (oldest && *oldest > kStaleAfterDays) {
    line.text += platform::Filled(platform::ShownText("LastUpdateLine", ", %1 days ago"),
                                  {platform::Widen(std::to_string(*oldest))});
    line.stale = true;
  }
  return line;
}

bool ListWantsRefresh(std::u16string_view date, std::chrono::sys_days today) {
  // Undated as it reads, a list of a day after tomorrow is fetched anew all
  // the same: left alone, it would stand for ever.
  const auto day = feed::ParseDateInWords(platform::EncodeCodePage(date));
  if (day && feed::IsAfterTomorrow(*day, CalendarDay(today))) return true;
  const auto age = RateAgeInDays(date, today);
  return age && *age > kRefreshAfterDays;
}
