// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace feed {

// An element's start tag as the streaming reader meets it. Names and values
// read as XmlDocument's tree gives them: an element or attribute of a prefix
// bound to no namespace is named "prefix:name", and an attribute value comes
// with its references resolved.
class XmlStartTag {
 public:
  // libxml2's SAX2 arguments: `attributes` holds `count` groups of five
  // (local name, prefix, namespace, value, end of value).
  XmlStartTag(const unsigned char* localName, const unsigned char* prefix, const unsigned char* uri, int count,
              const unsigned char** attributes, long line)
      : localName_(localName), prefix_(prefix), uri_(uri), count_(count), attributes_(attributes), line_(line) {}

  // The element's local name (without a namespace prefix) is `name`.
  bool Is(const char* name) const;
  // The value of an attribute without a namespace, when the element has it.
  bool TakeAttribute(const char* name, std::string* value) const;
  bool HasAttribute(const char* name) const;
  // The line of the tag's end, as the tree would number the element.
  long line() const { return line_; }

 private:
  const unsigned char** Find(const char* name) const;

  const unsigned char* localName_;
  const unsigned char* prefix_;
  const unsigned char* uri_;
  int count_;
  const unsigned char** attributes_;
  long line_;
};

// Told of each element in document order while the text is parsed.
class XmlElementSink {
 public:
  virtual ~XmlElementSink() = default;
  virtual void Start(const XmlStartTag& tag) = 0;
  virtual void End() = 0;
};

// Parses `bytes` as XmlDocument::Parse does, with its options, limits and
// messages, but builds no tree: `sink` is told of the elements instead. The
// sink must not rely on what it was told unless the parse returns, since a
// text that turns out malformed throws FeedError at its end, and it is told
// of elements in declared entities too (which only a text with a document
// type can have). An empty text is refused as "the input is empty". Returns
// whether the text declares a document type.
bool StreamXml(std::string_view bytes, const std::string& what, XmlElementSink& sink);

}  // namespace feed
