// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/XmlDocument.h"

#include <string>

#include "feed/FeedError.h"
#include "feed/XmlParse.h"

namespace feed {

// Parses bytes into a libxml2 tree that the returned object owns, and reads element names and
// attributes from its nodes. The size check comes first because the parser takes the length as an
// int.
XmlDocument XmlDocument::Parse(std::string_view bytes, const std::string& what) {
  CheckXmlSize(bytes, what);
  const ParserContext context(xmlNewParserCtxt());
  if (!context) throw FeedError(what + ": out of memory");
  // The tree keeps no blank text and packs short texts into its nodes.
  constexpr int kOptions = kXmlParseOptions | XML_PARSE_NOBLANKS | XML_PARSE_COMPACT;
  xmlDoc* doc =
      xmlCtxtReadMemory(context.get(), bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, kOptions);
  if (doc == nullptr || !context->wellFormed) {
    // No XmlDocument owns the tree yet, so it must be freed before the throw.
    if (doc != nullptr) xmlFreeDoc(doc);
    throw MalformedXml(context.get(), what);
  }
  return XmlDocument(doc);
}

bool IsElement(const xmlNode* node, const char* name) {
  return node != nullptr && node->type == XML_ELEMENT_NODE &&
         xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>(name));
}

bool TakeAttribute(const xmlNode* node, const char* name, std::string* value) {
  // libxml2 returns a copy that the caller must free; when the attribute is absent, `value` stays
  // untouched.
  xmlChar* raw = xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(name));
  if (raw == nullptr) return false;
  *value = reinterpret_cast<const char*>(raw);
  xmlFree(raw);
  return true;
}

}  // namespace feed
