// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/XmlDocument.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <string>

#include "feed/FeedError.h"

namespace feed {

namespace {

struct FreeContext {
  void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};

// libxml2's messages end in a line break; the tool adds its own.
std::string TrimmedMessage(const char* message) {
  std::string text = message != nullptr ? message : "unknown parser error";
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

}  // namespace

XmlDocument XmlDocument::Parse(std::string_view bytes, const std::string& what) {
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) throw FeedError(what + ": the text is too large");
  std::unique_ptr<xmlParserCtxt, FreeContext> context(xmlNewParserCtxt());
  if (!context) throw FeedError(what + ": out of memory");
  // Deliberately absent: XML_PARSE_NOENT (entity substitution), XML_PARSE_DTDLOAD
  // and XML_PARSE_HUGE (which lifts the parser's limits on depth and size).
  constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOBLANKS | XML_PARSE_COMPACT;
  xmlDoc* doc = xmlCtxtReadMemory(context.get(), bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                  nullptr, kOptions);
  if (doc == nullptr || !context->wellFormed) {
    if (doc != nullptr) xmlFreeDoc(doc);
    const xmlError* error = xmlCtxtGetLastError(context.get());
    std::string message = what + ": malformed XML";
    if (error != nullptr) {
      message += " at line " + std::to_string(error->line) + ": " + TrimmedMessage(error->message);
    }
    throw FeedError(message);
  }
  return XmlDocument(doc);
}

bool IsElement(const xmlNode* node, const char* name) {
  return node != nullptr && node->type == XML_ELEMENT_NODE &&
         xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>(name));
}

bool TakeAttribute(const xmlNode* node, const char* name, std::string* value) {
  xmlChar* raw = xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(name));
  if (raw == nullptr) return false;
  *value = reinterpret_cast<const char*>(raw);
  xmlFree(raw);
  return true;
}

}  // namespace feed
