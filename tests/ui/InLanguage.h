// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

#include "ui/language/Language.h"
#include "ui/language/LocaleNumbers.h"

namespace testing_support {

// The program in the language and forms of `name` ("de_DE") for a scope,
// as it starts under LANG=name.UTF-8; the test's own (the "C" locale) after.
class InLanguage {
 public:
  explicit InLanguage(const char* name) { ui::UseLanguage(QLocale(QString::fromLatin1(name))); }
  ~InLanguage() { ui::UseLanguage(QLocale::system()); }
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;
};

// The engine's amount `text` as the language in use shows it ungrouped: what
// a field typed in shows, and every amount below a thousand.
inline QString Localised(const QString& text) { return ui::ShownAmount(text.toStdU16String(), false); }

}  // namespace testing_support
