// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sysinfo/LocaleCurrency.h"

#include <langinfo.h>
#include <locale.h>

#include <string_view>

namespace platform {

std::string LocaleCurrencyCode() {
  // A locale object of its own: the process's locale stays as it is, and no
  // other thread sees it change.
  const locale_t money = newlocale(LC_MONETARY_MASK, "", static_cast<locale_t>(nullptr));
  if (money == static_cast<locale_t>(nullptr)) return {};
  // "EUR " : the code and the separator that the C library puts after it.
  const std::string_view symbol = nl_langinfo_l(INT_CURR_SYMBOL, money);
  std::string code;
  if (symbol.size() >= 3 && (symbol.size() == 3 || symbol[3] == ' ')) {
    code = symbol.substr(0, 3);
    for (const char ch : code) {
      if (ch < 'A' || ch > 'Z') code.clear();
    }
  }
  freelocale(money);
  return code;
}

}  // namespace platform
