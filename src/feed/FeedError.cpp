// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/FeedError.h"

namespace feed {

// Cuts the text to 40 bytes before replacing, so a two-byte UTF-8 letter shows as two question
// marks.
std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::string shown = "\"";
  for (const char ch : text.substr(0, kShown)) shown += (ch >= ' ' && ch <= '~') ? ch : '?';
  if (text.size() > kShown) shown += "...";
  return shown + "\"";
}

}  // namespace feed
