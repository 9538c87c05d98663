// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/ShownText.h"

#include "platform/text/Utf.h"
#include "platform/types/PlatformServices.h"

namespace platform {

// Turns English literals into UTF-16 text, through the catalogue of the services in force when
// there is one, and puts arguments into the numbered places of a text.
std::u16string ShownText(const char* context, const char* english) {
  if (const TextCatalogue* catalogue = InstalledServices().textCatalogue) return catalogue->Translate(context, english);
  return FromUtf8(english);
}

std::u16string TemplateText(const char* /*context*/, const char* english) { return FromUtf8(english); }

std::u16string Filled(std::u16string_view text, std::initializer_list<std::u16string_view> args) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t next = i + 1 < text.size() ? text[i + 1] : u'\0';
    const auto number = static_cast<std::size_t>(next - u'0');
    // With two arguments "%3" stays as written, and "%12" gives argument 1 followed by "2";
    // inserted text is not scanned again.
    if (text[i] == u'%' && next >= u'1' && next <= u'9' && number <= args.size()) {
      out += *(args.begin() + (number - 1));
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace platform
