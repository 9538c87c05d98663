// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a row by its code: the first row that has it, in the table as it
// stands after every load.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "data/ListRecordText.h"
#include "data/ServicesScope.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf.h"

namespace {

std::string List(std::initializer_list<std::pair<const char*, const char*>> records) {
  std::string text = "<date>1 May 2026</date>\n";
  for (const auto& [code, rate] : records) {
    text += ListRecordText(code, std::string("Name of ") + code, rate);
  }
  return text + "</list>\n";
}

void Parse(const std::string& text) { ParseCurrencyList(platform::DecodeCodePage(text)); }

class CodeLookup : public ::testing::Test {
 protected:
  ServicesScope services;
};

TEST_F(CodeLookup, findsTheFirstRowOfEachCode) {
  Parse(List({{"EUR", "0.9"}, {"USD", "2"}, {"JPY", "150"}, {"EUR", "0.8"}, {"US", "3"}, {"EURO", "4"}}));
  const struct {
    const char16_t* code;
    std::optional<std::size_t> row;
  } cases[] = {
      {u"USD", 0},  // the base row, not the record that repeats its code
      {u"EUR", 1},  // the first of two
      {u"JPY", 3},
      {u"US", 5},  // a whole code, shorter than three letters
      {u"EURO", 6},
      {u"EU", std::nullopt},  // no prefix matches
      {u"eur", std::nullopt},
      {u"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(g_currencyTable.FindCode(c.code), c.row) << platform::ToUtf8(c.code);
}

TEST_F(CodeLookup, followsTheTableThroughEveryLoad) {
  Parse(List({{"EUR", "0.9"}, {"JPY", "150"}}));
  EXPECT_EQ(g_currencyTable.FindCode(u"JPY"), 2u);
  Parse(List({{"JPY", "150"}}));
  EXPECT_EQ(g_currencyTable.FindCode(u"JPY"), 1u);
  EXPECT_EQ(g_currencyTable.FindCode(u"EUR"), std::nullopt) << "a row of the previous list";
  // A text without records leaves the table, and what is found in it, as it was.
  Parse("<list></list>");
  EXPECT_EQ(g_currencyTable.FindCode(u"JPY"), 1u);
  g_currencyTable.Clear();
  EXPECT_EQ(g_currencyTable.FindCode(u"USD"), std::nullopt);
}

}  // namespace
