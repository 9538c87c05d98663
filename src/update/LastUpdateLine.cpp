// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/LastUpdateLine.h"

#include <algorithm>

#include "feed/RateDate.h"
#include "platform/text/CodePage.h"
#include "platform/text/ShownText.h"

namespace {

// Parsing goes through code page bytes, and a result of none means the words give no day to
// compare with.
std::optional<feed::CalendarDate> DateOf(std::u16string_view words) {
  return feed::ParseListDate(platform::EncodeCodePage(words));
}

}  // namespace

std::u16string LastUpdateLine(std::u16string_view listDate, const std::vector<ShownCurrency>& shown,
                              const DateShower& shownDate) {
  // LastUpdateLineWithAge takes the empty text as the sign to work out no age.
  if (listDate.empty()) return {};
  const auto shownAs = [&](std::u16string_view date) { return shownDate ? shownDate(date) : std::u16string(date); };
  std::u16string line = platform::Filled(platform::ShownText("LastUpdateLine", "Last Update: %1"), {shownAs(listDate)});
  const auto listDay = DateOf(listDate);
  if (!listDay) return line;

  // These views point into the strings of `shown`, which outlive the loop.
  std::vector<std::u16string_view> named;
  std::u16string older;
  for (const ShownCurrency& currency : shown) {
    const auto day = DateOf(currency.asOf);
    if (!day || !(*day < *listDay)) continue;
    // Checked after the date, so an entry that is not older does not keep a later one with the
    // same code from being named.
    if (std::find(named.begin(), named.end(), currency.code) != named.end()) continue;
    named.push_back(currency.code);
    if (!older.empty()) older += u", ";
    older += currency.code + u" " + shownAs(currency.asOf);
  }
  if (!older.empty()) line += u" (" + older + u")";
  return line;
}
