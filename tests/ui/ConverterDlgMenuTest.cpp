// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the dialog's menu.
#include <optional>

#include "ConverterDlgFixture.h"

namespace {

using namespace testing_support;
using Texts = std::array<QString, 3>;

// Each row opens the dialog under its own pair of environment values, chooses About and compares
// the whole message, so a change to any line of it has to be made here too.
TEST_F(ConverterDlgTest, aboutShowsTheVersionTheAuthorTheWebSiteAndTheRatesSources) {
  // The leading line break lets a row append this straight to its web site.
  const std::u16string kBothSources =
      u"\nRates: the European Central Bank's reference rates and the open currency API (fawazahmed0/currency-api)";
  const struct {
    std::optional<std::string> website;  // TARVELO_WEBSITE; none: the build's default
    std::optional<std::string> updateHost;
    std::u16string shown;
  } cases[] = {
      {std::nullopt, "reference", u"" TARVELO_TEST_DEFAULT_WEBSITE + kBothSources},
      {"http://127.0.0.1:8080/", "reference", u"http://127.0.0.1:8080/" + kBothSources},
      {"http://127.0.0.1:8080/", "https://rates.example.org/",
       u"http://127.0.0.1:8080/\nRates: https://rates.example.org"},
  };
  Ship("default.xml", SmallList());
  for (const auto& c : cases) {
    // Both variables are set before the dialog is built and last until the end of the row.
    ScopedEnvironment website("TARVELO_WEBSITE", c.website);
    ScopedEnvironment host("TARVELO_UPDATE_HOST", c.updateHost);
    ScriptedMessageBoxes shown;
    RunDialog([&](CConverterDlg& dialog) {
      ChooseMenuItem(dialog, "About");
      ASSERT_EQ(shown.shown().size(), 1u);
      EXPECT_EQ(shown.shown()[0].text, u"Version 0.7.4\nDeveloped by Pellworth\n" + c.shown);
      EXPECT_EQ(shown.shown()[0].style, static_cast<UINT>(MB_ICONINFORMATION));
      EXPECT_EQ(shown.shown()[0].title, u"Tarvelo");
      EXPECT_EQ(Amounts(dialog), (Texts{"1", "2", "0.5"}));
      EXPECT_TRUE(dialog.widget()->isVisible());
    });
  }
}

}  // namespace
