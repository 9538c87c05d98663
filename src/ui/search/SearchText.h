// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text as a search compares it: case and accents do not count, and neither
// do spaces and punctuation, so that "viet nam", "Vietnam" and "VIÊT-NAM"
// are one text.

#include <QString>
#include <vector>

namespace ui {

struct SearchKey {
  QString text;                       // lower case, no accents, letters and digits only
  std::vector<qsizetype> wordStarts;  // where each word of the original begins in `text`
};

SearchKey SearchKeyOf(const QString& text);

// SearchKeyOf(text).text.
QString FoldedForSearch(const QString& text);

}  // namespace ui
