// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/ListText.h"

#include "feed/FeedError.h"
#include "feed/RateNumbers.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf.h"

namespace feed {

namespace {

// Builds the currency list as UTF-16 text and refuses fields that the list could not carry.
// CurrencyListText writes the header and then the records in the order given; AppendField puts
// each code and name through IsSafeFieldText before wrapping it in CDATA, and each rate has to
// parse as a number. A refused field throws, so the caller gets a complete list or none.
bool IsControl(char16_t ch) { return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F); }

// The encoder answers '?' for a character it cannot hold, so a real question mark has to be let
// through first.
bool FitsCodePage(char16_t ch) { return ch == u'?' || platform::EncodeCodePageChar(ch) != '?'; }

void AppendField(std::u16string* out, std::u16string_view tag, std::u16string_view value) {
  if (!IsSafeFieldText(value)) {
    throw FeedError("the " + platform::ToUtf8(tag) + " " + Quoted(platform::ToUtf8(value)) +
                    " cannot stand in a list record");
  }
  *out += u"<";
  *out += tag;
  *out += u"><![CDATA[";
  *out += value;
  *out += u"]]></";
  *out += tag;
  *out += u">\n";
}

}  // namespace

bool IsSafeFieldText(std::u16string_view text) {
  if (text.empty() || text.find(u'<') != std::u16string_view::npos || text.find(u"]]>") != std::u16string_view::npos) {
    return false;
  }
  for (const char16_t ch : text) {
    // One bad character refuses the whole text: a name with a tab (0x09) fails, as it is below
    // 0x20.
    if (IsControl(ch) || !FitsCodePage(ch)) return false;
  }
  return true;
}

std::u16string CurrencyListText(std::string_view dateWords, std::string_view version,
                                const std::vector<ListRecord>& records) {
  // The declaration names the code page, so that XML tools read the names
  // right; the program's reader skips it like any text outside its tags.
  std::u16string out = u"<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<list>\n";
  out += u"<date>" + platform::Widen(dateWords) + u"</date>\n";
  if (!version.empty()) out += u"<version>" + platform::Widen(version) + u"</version>\n";
  for (const ListRecord& record : records) {
    // Parsed only as a test; the record's own spelling is what gets written, so its digits stay as
    // they were.
    const auto rate = ParseSourceRate(record.rate);
    if (!rate) throw FeedError("the rate " + Quoted(record.rate) + " cannot stand in a list record");
    out += u"<currency>\n";
    AppendField(&out, u"code", record.code);
    AppendField(&out, u"name", record.name);
    out += u"<rate>" + platform::Widen(record.rate) + u"</rate>\n";
    if (!record.asOf.empty()) out += u"<asof>" + platform::Widen(record.asOf) + u"</asof>\n";
    out += u"</currency>\n";
  }
  out += u"</list>\n";
  return out;
}

}  // namespace feed
