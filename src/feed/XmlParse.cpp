// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/XmlParse.h"

#include <libxml/xmlerror.h>

#include <climits>

namespace feed {

namespace {

// libxml2's messages end in a line break; the tool adds its own.
std::string TrimmedMessage(const char* message) {
  std::string text = message != nullptr ? message : "unknown parser error";
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

}  // namespace

// Must run before a reader casts the size to int, which could not hold a larger one.
void CheckXmlSize(std::string_view bytes, const std::string& what) {
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) throw FeedError(what + ": the text is too large");
}

FeedError MalformedXml(xmlParserCtxt* context, const std::string& what) {
  // The error belongs to the context, so the message has to be built while the context is alive.
  const xmlError* error = xmlCtxtGetLastError(context);
  std::string message = what + ": malformed XML";
  // With no recorded error the message simply ends after "malformed XML", without a line.
  if (error != nullptr) {
    message += " at line " + std::to_string(error->line) + ": " + TrimmedMessage(error->message);
  }
  return FeedError(message);
}

}  // namespace feed
