// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into the amount fields and picking currencies, as a user does.
#include "AmountEntry.h"
#include "ConverterDlgFixture.h"
#include "data/AppGlobals.h"

namespace {

using namespace testing_support;
using Texts = std::array<QString, 3>;

// The tables run in the engine's own form and again where the decimal
// separator is a comma and where Japanese is written: the same values, in
// the locale's form.
constexpr const char* kLanguages[] = {"C", "de_DE.UTF-8", "ja_JP.UTF-8"};

Texts Localised(const Texts& texts) {
  return {testing_support::Localised(texts[0]), testing_support::Localised(texts[1]),
          testing_support::Localised(texts[2])};
}

// Each run starts with EUR in list 1, GBP in list 2, USD in list 3 and one
// euro in field 1 (the run before saved what it did).
class ConverterDlgInputTest : public ConverterDlgTest {
 protected:
  void SetUp() override {
    ConverterDlgTest::SetUp();
    Ship("default.xml", SmallList());
  }
  void RunFromOneEuro(const std::function<void(CConverterDlg&)>& body) {
    StoreSettings({u"0", u"1", u"3", u"1"});
    RunDialog(body);
  }
};

TEST_F(ConverterDlgInputTest, typingIntoAFieldConvertsItIntoTheOtherTwo) {
  const struct {
    const char* name;
    int field;
    const char* keys;
    Texts amounts;
  } cases[] = {
      {"digits in field 1", 1, "12", {"12", "6", "24"}},
      {"digits in field 2", 2, "3", {"6", "3", "12"}},
      {"digits in field 3", 3, "5", {"2.5", "1.25", "5"}},
      {"a decimal point", 3, "1.5", {"0.75", "0.375", "1.5"}},
      {"a point to begin with", 2, ".5", {"1", "0.5", "2"}},
      {"a second point is taken back", 1, "2.5.", {"2.5", "1.25", "5"}},
      {"a letter after digits is taken back", 1, "4a", {"4", "2", "8"}},
      {"letters only empty every field", 2, "xy", {"", "", ""}},
      {"a letter inside the number", 3, "1z0", {"5", "2.5", "10"}},
      {"a zero clears the others", 1, "0", {"0", "", ""}},
      {"a digit after a lone zero is cut back", 2, "07", {"", "0", ""}},
      {"deleting everything", 3, "", {"", "", ""}},
  };
  for (const char* name : kLanguages) {
    StartedUnder language(name);
    for (const auto& c : cases) {
      RunFromOneEuro([&](CConverterDlg& dialog) {
        ASSERT_EQ(Amounts(dialog), Localised(Texts{"1", "0.5", "2"})) << name;
        TypeOver(dialog, c.field, testing_support::Localised(c.keys).toStdString());
        EXPECT_EQ(Amounts(dialog), Localised(c.amounts)) << name << ": " << c.name;
        // Where the field was written back, the caret went to its end, as it
        // is after the typing.
        QLineEdit* typed = AmountField(dialog, c.field);
        EXPECT_EQ(typed->cursorPosition(), typed->text().size()) << name << ": " << c.name;
      });
    }
  }
}

TEST_F(ConverterDlgInputTest, pickingACurrencyRecomputesTheOthersFromThatColumn) {
  const struct {
    int list;
    int position;
    Texts labels;
    Texts amounts;
  } cases[] = {
      {1, 2, {"JPY", "GBP", "USD"}, {"1", "0.0025", "0.01"}},
      {2, 2, {"EUR", "JPY", "USD"}, {"0.0025", "0.5", "0.005"}},
      {3, 0, {"EUR", "GBP", "EUR"}, {"2", "1", "2"}},
  };
  for (const char* name : kLanguages) {
    StartedUnder language(name);
    for (const auto& c : cases) {
      RunFromOneEuro([&](CConverterDlg& dialog) {
        Pick(dialog, c.list, c.position);
        EXPECT_EQ(Selections(dialog)[c.list - 1], c.position) << name << ", list " << c.list;
        EXPECT_EQ(CodeLabels(dialog), c.labels) << name << ", list " << c.list;
        EXPECT_EQ(Amounts(dialog), Localised(c.amounts)) << name << ", list " << c.list;
        EXPECT_EQ(g_appGlobals.settingValues[c.list], std::u16string(1, static_cast<char16_t>(u'0' + c.position)))
            << name << ", list " << c.list;
      });
    }
  }
}

}  // namespace
