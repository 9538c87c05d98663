// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/XmlStream.h"

#include <libxml/SAX2.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <cstring>
#include <exception>
#include <new>

#include "feed/FeedError.h"
#include "feed/XmlParse.h"

namespace feed {

namespace {

const char* Text(const unsigned char* text) { return reinterpret_cast<const char*>(text); }

// The sink and what stopped it: no exception may cross libxml2's C frames.
struct Listener {
  XmlElementSink* sink = nullptr;
  std::exception_ptr failure;
};

// Entities parsed for their check run on a context of their own that shares
// `_private`, so the listener is found through the context at hand.
Listener* ListenerOf(void* context) {
  auto* parser = static_cast<xmlParserCtxt*>(context);
  return parser != nullptr ? static_cast<Listener*>(parser->_private) : nullptr;
}

void StartElement(void* context, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri, int,
                  const xmlChar**, int count, int, const xmlChar** attributes) {
  Listener* listener = ListenerOf(context);
  if (listener == nullptr || listener->failure) return;
  auto* parser = static_cast<xmlParserCtxt*>(context);
  const long line = parser->input != nullptr ? parser->input->line : 0;
  try {
    listener->sink->Start(XmlStartTag(localName, prefix, uri, count, attributes, line));
  } catch (...) {
    listener->failure = std::current_exception();
    xmlStopParser(parser);
  }
}

void EndElement(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
  Listener* listener = ListenerOf(context);
  if (listener == nullptr || listener->failure) return;
  try {
    listener->sink->End();
  } catch (...) {
    listener->failure = std::current_exception();
    xmlStopParser(static_cast<xmlParserCtxt*>(context));
  }
}

struct FreeDocument {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

}  // namespace

bool XmlStartTag::Is(const char* name) const {
  // A tree names an element of an unbound prefix with its prefix.
  if (prefix_ != nullptr && uri_ == nullptr) return false;
  return std::strcmp(Text(localName_), name) == 0;
}

const unsigned char** XmlStartTag::Find(const char* name) const {
  for (int i = 0; i < count_; ++i) {
    const unsigned char** attribute = attributes_ + 5 * i;
    // As for elements, a tree names an attribute of an unbound prefix with
    // its prefix; one of a bound prefix is in a namespace.
    if (attribute[1] == nullptr && attribute[2] == nullptr && std::strcmp(Text(attribute[0]), name) == 0) {
      return attribute;
    }
  }
  return nullptr;
}

bool XmlStartTag::HasAttribute(const char* name) const { return Find(name) != nullptr; }

bool XmlStartTag::TakeAttribute(const char* name, std::string* value) const {
  const unsigned char** attribute = Find(name);
  if (attribute == nullptr) return false;
  const std::string_view raw(Text(attribute[3]), static_cast<std::size_t>(attribute[4] - attribute[3]));
  // Without entity substitution the parser hands an ampersand on as "&#38;"
  // for the tree to read again; every other reference it has resolved.
  constexpr std::string_view kAmpersand = "&#38;";
  value->clear();
  std::size_t from = 0;
  for (std::size_t at = raw.find(kAmpersand); at != std::string_view::npos; at = raw.find(kAmpersand, from)) {
    value->append(raw.substr(from, at - from)).push_back('&');
    from = at + kAmpersand.size();
  }
  value->append(raw.substr(from));
  return true;
}

bool StreamXml(std::string_view bytes, const std::string& what, XmlElementSink& sink) {
  CheckXmlSize(bytes, what);
  // libxml2 makes no context for an empty text.
  if (bytes.empty()) throw FeedError(what + ": the input is empty");
  const ParserContext context(xmlCreateMemoryParserCtxt(bytes.data(), static_cast<int>(bytes.size())));
  if (!context || context->sax == nullptr) throw FeedError(what + ": out of memory");
  xmlCtxtUseOptions(context.get(), kXmlParseOptions);
  // The document type's handlers stay libxml2's, so that declared entities
  // are checked and counted as the tree's parse does; no node is made.
  xmlSAXHandler& handler = *context->sax;
  handler.startElementNs = StartElement;
  handler.endElementNs = EndElement;
  handler.characters = nullptr;
  handler.ignorableWhitespace = nullptr;
  handler.cdataBlock = nullptr;
  handler.comment = nullptr;
  handler.processingInstruction = nullptr;
  handler.reference = nullptr;
  Listener listener{&sink, nullptr};
  context->_private = &listener;

  xmlParseDocument(context.get());
  const std::unique_ptr<xmlDoc, FreeDocument> doc(context->myDoc);
  context->myDoc = nullptr;
  if (listener.failure) std::rethrow_exception(listener.failure);
  if (doc == nullptr || !context->wellFormed) throw MalformedXml(context.get(), what);
  return doc->intSubset != nullptr || doc->extSubset != nullptr;
}

}  // namespace feed
