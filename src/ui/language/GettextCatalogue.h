// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>

namespace ui {

// The translations of one gettext catalogue (a compiled .mo file), such as
// iso-codes' names of the currencies in one language: each English text
// with its translation, in UTF-8. A missing, short or damaged file reads as
// an empty catalogue.
class GettextCatalogue {
 public:
  GettextCatalogue() = default;
  static GettextCatalogue Read(const std::string& path);

  // The translation of `english`, or empty when the catalogue has none.
  std::string Find(const std::string& english) const;
  bool Empty() const { return m_texts.empty(); }

 private:
  std::map<std::string, std::string> m_texts;
};

}  // namespace ui
