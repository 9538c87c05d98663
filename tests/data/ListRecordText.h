// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// One currency record as a list file writes it.
inline std::string ListRecordText(const std::string& code, const std::string& name, const std::string& rate) {
  return "<currency>\n<code><![CDATA[" + code + "]]></code>\n<name><![CDATA[" + name + "]]></name>\n<rate>" + rate +
         "</rate>\n</currency>\n";
}
