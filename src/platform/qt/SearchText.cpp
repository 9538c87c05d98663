// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/SearchText.h"

namespace platform {

namespace {

// Letters that no decomposition takes to a base letter, as a reader of a
// Latin script would type them.
QStringView PlainFormOf(char16_t c) {
  switch (c) {
    case u'ø': return u"o";
    case u'æ': return u"ae";
    case u'œ': return u"oe";
    case u'ß': return u"ss";
    case u'đ': return u"d";
    case u'ł': return u"l";
    case u'ı': return u"i";
    case u'þ': return u"th";
    default: return {};
  }
}

}  // namespace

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
    const QChar folded = c.toCaseFolded();
    const QStringView plain = PlainFormOf(folded.unicode());
    if (plain.isEmpty()) {
      key.text.append(folded);
    } else {
      key.text.append(plain);
    }
  }
  return key;
}

QString FoldedForSearch(const QString& text) { return SearchKeyOf(text).text; }

}  // namespace platform
