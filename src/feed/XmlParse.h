// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <libxml/parser.h>

#include <memory>
#include <string>
#include <string_view>

#include "feed/FeedError.h"

namespace feed {

// What the document reader and the streaming reader share, so that both
// refuse the same texts with the same messages.

struct FreeParserContext {
  void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};
using ParserContext = std::unique_ptr<xmlParserCtxt, FreeParserContext>;

// Deliberately absent: XML_PARSE_NOENT (entity substitution), XML_PARSE_DTDLOAD
// and XML_PARSE_HUGE (which lifts the parser's limits on depth and size).
inline constexpr int kXmlParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// Throws FeedError naming `what` for a text too large for the parser's int.
void CheckXmlSize(std::string_view bytes, const std::string& what);

// The refusal of a text that is not well-formed: the parser's message and line.
FeedError MalformedXml(xmlParserCtxt* context, const std::string& what);

}  // namespace feed
