// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/RateSource.h"

#include <algorithm>

namespace {

// Splits the update host setting into scheme, server and object, and joins them again into
// addresses. ReadRateSource picks the text to read, TakeScheme shortens that view in place, and
// the rest is cut into server and object. Address and Destination build on Site, so the scheme is
// put back in one place.
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool StartsWithIgnoringCase(std::u16string_view text, std::u16string_view lowerPrefix) {
  return text.size() >= lowerPrefix.size() && std::equal(lowerPrefix.begin(), lowerPrefix.end(), text.begin(),
                                                         [](char16_t p, char16_t t) { return p == Lower(t); });
}

// Takes "http://" or "https://" off the front; true for https.
bool TakeScheme(std::u16string_view& text) {
  for (const std::u16string_view scheme : {u"https://", u"http://"}) {
    if (StartsWithIgnoringCase(text, scheme)) {
      text.remove_prefix(scheme.size());
      return scheme.size() == 8;
    }
  }
  return false;
}

}  // namespace

std::u16string RateSource::Site() const { return (secure ? u"https://" : u"http://") + server; }

std::u16string RateSource::Address() const { return Site() + u"/" + object; }

std::u16string RateSource::Destination() const { return reference ? Address() : Site(); }

RateSource ReadRateSource(std::u16string_view setting, std::u16string_view referenceUrl) {
  RateSource source;
  source.reference = setting.empty() || (setting.size() == 9 && StartsWithIgnoringCase(setting, u"reference"));
  std::u16string_view text = source.reference ? referenceUrl : setting;
  source.secure = TakeScheme(text);
  if (source.reference) {
    const auto slash = text.find(u'/');
    // Without a slash the position is npos: the server takes the whole text and the object stays
    // empty.
    source.server = text.substr(0, slash);
    if (slash != std::u16string_view::npos) source.object = text.substr(slash + 1);
  } else {
    // Address puts its own "/" after the server, so "host/" kept whole would give
    // "host//xml.aspx".
    if (text.ends_with(u'/')) text.remove_suffix(1);
    source.server = text;
    source.object = u"xml.aspx";
  }
  return source;
}
