// SPDX-License-Identifier: GPL-3.0-or-later
// The tag search skips through the text; it must find exactly what a plain
// search finds, wherever the tag stands and whatever surrounds it, in the
// decoded text and in the file's bytes alike.
#include "data/ListTag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/CodePage.h"

namespace {

const std::u16string kTexts[] = {
    u"",
    u"</currency>",
    u"x</currency>",
    u"</currenc",                      // cut short at the end
    u"<//</currency</currency>>",      // a false start right before the tag
    u"</currency></currency>",         // two in a row
    u"\u20AC\u00E9</currency>\u20AC",  // beyond ASCII around it (bytes 0x80 and up)
    u"</currenc\u00FF></currency>",    // a mismatch on the last character
    u"]]]]></code>]]></code>",         // repeated characters inside the tag
    u"<currency>\n<code><![CDATA[EUR]]></code>\n</currency>\n",
};

template <class Char>
void ExpectPlainSearchResults(const std::vector<std::basic_string<Char>>& texts) {
  const ListTag<Char> tags[] = {ListTag<Char>("</currency>"), ListTag<Char>("]]></code>")};
  for (const auto& text : texts) {
    const std::basic_string_view<Char> view(text);
    for (std::size_t from = 0; from <= text.size() + 1; ++from) {
      for (const auto& tag : tags) {
        const std::size_t expected = from <= view.size() ? view.find(tag.text(), from) : view.npos;
        EXPECT_EQ(tag.FindIn(view, from), expected) << "from " << from << " in a text of " << text.size();
      }
    }
  }
}

TEST(ListTag, findsWhatAPlainSearchFinds) {
  ExpectPlainSearchResults(std::vector<std::u16string>(std::begin(kTexts), std::end(kTexts)));
  std::vector<std::string> bytes;
  for (const auto& text : kTexts) bytes.push_back(platform::EncodeCodePage(text));
  ExpectPlainSearchResults(bytes);
}

}  // namespace
