// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace feed {

// A currency in circulation that the feed knows without iso-codes.
struct BuiltInCurrency {
  std::string_view code;
  std::string_view name;  // English, UTF-8
};

// The built-in entry for a code, or null.
const BuiltInCurrency* FindBuiltInCurrency(std::string_view code);

}  // namespace feed
