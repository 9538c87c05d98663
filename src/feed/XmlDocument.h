// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <libxml/tree.h>

namespace feed {

// A parsed XML document, freed by its owner. Parsing never touches the
// network, never loads an external DTD and leaves entity references in
// element content unsubstituted (attribute values, which XML requires to be
// expanded, stay within libxml2's expansion limits); the parser's own
// messages are not printed but turned into a FeedError.
class XmlDocument {
 public:
  // `what` names the text in messages ("standard input", a path). Throws
  // FeedError with the parser's message and line for text that is not
  // well-formed XML.
  static XmlDocument Parse(std::string_view bytes, const std::string& what);

  xmlNode* Root() const { return xmlDocGetRootElement(doc_.get()); }
  // True when the text declares a document type (and with it, possibly,
  // entities of its own).
  bool HasDocumentType() const { return doc_->intSubset != nullptr || doc_->extSubset != nullptr; }

 private:
  struct Free {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
  };
  explicit XmlDocument(xmlDoc* doc) : doc_(doc) {}
  std::unique_ptr<xmlDoc, Free> doc_;
};

// The element's local name (without a namespace prefix) is `name`.
bool IsElement(const xmlNode* node, const char* name);

// The value of an attribute without a namespace, when the element has it.
bool TakeAttribute(const xmlNode* node, const char* name, std::string* value);

}  // namespace feed
