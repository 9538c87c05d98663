// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/UpdateDecisions.h"

#include "data/CurrencyListFile.h"
#include "feed/FeedError.h"
#include "platform/text/CodePage.h"

// Judges a downloaded list, compares versions and builds the agent texts, from the arguments
// alone. ListHostRefusal asks IsAcceptableList first, and only a body that passes has its header
// parsed for the date. Its empty result means that the list is kept.
bool IsAcceptableList(std::string_view body) {
  const auto closing = body.find("</list>");
  return !body.empty() && closing != std::string_view::npos && closing >= 1;
}

std::string ListHostRefusal(std::string_view body, const feed::CalendarDate& today) {
  if (!IsAcceptableList(body)) return "no currency list (no \"</list>\" after its first character)";
  const std::string date = platform::EncodeCodePage(ParseListHeader(body).date);
  const auto day = feed::ParseDateInWords(date);
  // Text that does not parse leaves `day` empty and refuses nothing; only a date that reads can.
  if (day && feed::IsAfterTomorrow(*day, today)) return "the list's date " + feed::Quoted(date) + " is after tomorrow";
  return {};
}

bool IsNewerVersion(std::u16string_view fileVersion, std::u16string_view programVersion) {
  // Equal texts compare as 0 and are not newer; "0.7.4" is newer than "0.7", which it continues.
  return fileVersion.compare(programVersion) > 0;
}

namespace {

// What "%s" prints of a text: everything before its first zero character.
std::u16string_view AsCString(std::u16string_view text) { return text.substr(0, text.find(u'\0')); }

}  // namespace

std::u16string FormatUserAgent(std::u16string_view programVersion, std::u16string_view machineName) {
  std::u16string agent = u"Tarvelo;PPC;";
  agent.append(AsCString(programVersion)).append(u"; ").append(AsCString(machineName));
  return agent;
}

std::u16string ReferenceUserAgent(std::u16string_view programVersion) {
  return u"Tarvelo/" + std::u16string(AsCString(programVersion));
}
