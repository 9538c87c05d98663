// SPDX-License-Identifier: GPL-3.0-or-later
// The user's decimal separator, as the environment names the locale.
#include "platform/window/DecimalSeparator.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <clocale>
#include <string>

#include "doubles/ScopedVariable.h"

namespace {

using doubles::ScopedVariable;

// Checks how the choice of a decimal comma follows from the locale variables in the environment.
// The first test sets LC_ALL, LC_NUMERIC and LANG for each row through ScopedVariable and asks
// LocaleUsesDecimalComma. The second reads the locale with ReadUserLocaleAtStart, asks
// UserUsesDecimalComma and compares the process's own locale before and after. Both first probe
// with newlocale, which returns null for a locale this machine lacks, and skip instead of failing
// there.
bool Installed(const char* name) {
  const locale_t probe = ::newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
  if (probe == static_cast<locale_t>(nullptr)) return false;
  ::freelocale(probe);
  return true;
}

TEST(DecimalSeparator, aCommaOnlyWhereTheUsersLocaleWritesOne) {
  const struct {
    const char* all;
    const char* numeric;
    const char* lang;
    bool comma;
  } cases[] = {
      {"de_DE.UTF-8", nullptr, nullptr, true},
      {"en_US.UTF-8", nullptr, nullptr, false},
      {"C", "de_DE.UTF-8", nullptr, false},     // LC_ALL wins
      {nullptr, "de_DE.UTF-8", "C", true},      // then LC_NUMERIC
      {nullptr, nullptr, "de_DE.UTF-8", true},  // then LANG
      {nullptr, "en_US.UTF-8", "de_DE.UTF-8", false},
      {"xx_YY.UTF-8", nullptr, nullptr, false},  // not installed
  };
  for (const auto& c : cases) {
    for (const char* name : {c.all, c.numeric, c.lang}) {
      // The 'x' test exempts xx_YY, the row that wants a missing locale. Any other missing name
      // ends the whole test as skipped, not just its row.
      if (name != nullptr && name[0] != 'x' && !Installed(name)) GTEST_SKIP() << name << " is not installed";
    }
    ScopedVariable all("LC_ALL", c.all);
    ScopedVariable numeric("LC_NUMERIC", c.numeric);
    ScopedVariable lang("LANG", c.lang);
    EXPECT_EQ(platform::LocaleUsesDecimalComma(), c.comma)
        << (c.all ? c.all : "-") << " " << (c.numeric ? c.numeric : "-") << " " << (c.lang ? c.lang : "-");
  }
}

TEST(DecimalSeparator, readingItLeavesTheProcesssOwnLocaleAlone) {
  if (!Installed("de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  // Copied into a string, because a later setlocale call may overwrite the buffer it returned.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  ScopedVariable all("LC_ALL", "de_DE.UTF-8");
  platform::ReadUserLocaleAtStart();
  EXPECT_TRUE(platform::UserUsesDecimalComma());
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
  ScopedVariable c("LC_ALL", "C");
  platform::ReadUserLocaleAtStart();
  EXPECT_FALSE(platform::UserUsesDecimalComma());
}

}  // namespace
