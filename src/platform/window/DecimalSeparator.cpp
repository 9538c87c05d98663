// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/DecimalSeparator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

namespace platform {

namespace {

bool g_userUsesDecimalComma = false;

}  // namespace

bool LocaleUsesDecimalComma() {
  // A locale object of its own: setlocale would change how every other part
  // of the process reads and prints numbers.
  const locale_t user = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (user == static_cast<locale_t>(nullptr)) return false;
  const bool comma = std::strcmp(::nl_langinfo_l(RADIXCHAR, user), ",") == 0;
  ::freelocale(user);
  return comma;
}

bool UserUsesDecimalComma() { return g_userUsesDecimalComma; }

void ReadUserLocaleAtStart() { g_userUsesDecimalComma = LocaleUsesDecimalComma(); }

void UseDecimalComma(bool comma) { g_userUsesDecimalComma = comma; }

}  // namespace platform
