// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts that the program's Qt-free code shows a person (the update's
// messages, the history's notes, the resources' captions) are written in
// English and put into the user's language through a TextCatalogue. The
// program installs the one over its Qt catalogues (PlatformServices); without
// one, as in the core's own tests, the English text stands.
//
// lupdate reads every ShownText and TemplateText call as QT_TRANSLATE_NOOP, so
// the context and the text must be plain string literals.

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

class TextCatalogue {
 public:
  virtual ~TextCatalogue() = default;
  // `english` (UTF-8, as written in the code) in the user's language, or
  // `english` itself when the catalogue has no translation of it.
  virtual std::u16string Translate(const char* context, const char* english) const = 0;
};

// `english` of `context` in the user's language, through the installed
// catalogue.
std::u16string ShownText(const char* context, const char* english);

// `english` as it stands: marks a text that a window translates as it shows
// it (the framework translates every template text in the context
// "Resources").
std::u16string TemplateText(const char* context, const char* english);

// `text` with each %1 to %9 replaced by the argument of that number; a "%"
// followed by anything else stays as it is. Translations may reorder the
// numbers.
std::u16string Filled(std::u16string_view text, std::initializer_list<std::u16string_view> args);

}  // namespace platform
