// SPDX-License-Identifier: GPL-3.0-or-later
// The core's shown texts: through the installed catalogue, English without
// one, and their arguments put in wherever a translation places them.
#include <gtest/gtest.h>

#include <string>

#include "data/ServicesScope.h"
#include "platform/text/ShownText.h"
#include "platform/text/Utf.h"

namespace {

// A catalogue that knows one text of one context.
class OneText final : public platform::TextCatalogue {
 public:
  std::u16string Translate(const char* context, const char* english) const override {
    if (std::string(context) == "Update" && std::string(english) == "Failed.") return u"Échoué.";
    return platform::FromUtf8(english);
  }
};

TEST(ShownText, comesFromTheInstalledCatalogueAndInEnglishWithoutOne) {
  EXPECT_EQ(platform::ShownText("Update", "Failed."), u"Failed.");
  const OneText catalogue;
  const ServicesScope scope{platform::PlatformServices{}.With(&platform::PlatformServices::textCatalogue, &catalogue)};
  EXPECT_EQ(platform::ShownText("Update", "Failed."), u"Échoué.");
  EXPECT_EQ(platform::ShownText("History", "Failed."), u"Failed.");
  // A template's text is translated where a window shows it, not here.
  EXPECT_EQ(platform::TemplateText("Resources", "Failed."), u"Failed.");
}

TEST(ShownText, filledPutsEachArgumentWhereItsNumberStands) {
  const struct {
    std::u16string text;
    std::u16string filled;
  } cases[] = {
      {u"Version %1 is out.", u"Version 0.8 is out."},
      {u"%2 before %1", u"EUR before 0.8"},  // a translation may reorder
      {u"%1%1", u"0.80.8"},
      {u"100% sure, %3", u"100% sure, %3"},  // no third argument, no number
      {u"%", u"%"},
      {u"%0 and %a", u"%0 and %a"},
      {u"", u""},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::Filled(c.text, {u"0.8", u"EUR"}), c.filled);
}

}  // namespace
