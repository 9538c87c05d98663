// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/search/SearchText.h"

namespace ui {

SearchKey SearchKeyOf(const QString& text) {
  SearchKey key;
  key.text.reserve(text.size());
  bool inWord = false;
  // Compatibility decomposition splits an accented letter into its base and
  // the accent, and a ligature into its letters.
  for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
    if (c.isMark()) continue;
    if (!c.isLetterOrNumber()) {
      inWord = false;
      continue;
    }
    if (!inWord) key.wordStarts.push_back(key.text.size());
    inWord = true;
    key.text.append(c.toCaseFolded());
  }
  return key;
}

QString FoldedForSearch(const QString& text) { return SearchKeyOf(text).text; }

}  // namespace ui
