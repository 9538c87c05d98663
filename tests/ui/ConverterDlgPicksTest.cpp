// SPDX-License-Identifier: GPL-3.0-or-later
// The three picks are currencies, not places in a list: "Update" and the
// next start keep each list on the currency it showed, however the list has
// grown, shrunk or reordered; where a currency is gone, or the settings know
// only positions, the list goes by position.
#include <string>

#include "ConverterDlgFixture.h"
#include "data/ListRecordText.h"
#include "doubles/RecordingShellLauncher.h"
#include "support/LoopbackHttpServer.h"
#include "support/ProxyEnvironment.h"

namespace {

using namespace testing_support;
using Texts = std::array<QString, 3>;
using Selected = std::array<int, 3>;

const std::u16string kUpdated = u"Currency Rates Updated Successfully!";

std::string ListOf(const std::string& date, const std::string& records) {
  return "<date>" + date + "</date>\n<version>0.7.4</version>\n" + records + "</list>\n";
}

// The small list's currencies at new rates, with AUD, CAD and CHF sorting
// before every one of them: AUD 0, CAD 1, CHF 2, EUR 3, GBP 4, JPY 5, USD 6.
std::string GrownList() {
  return ListOf("6 July 2026", ListRecordText("AUD", "Australian Dollar", "1.5") +
                                   ListRecordText("CAD", "Canadian Dollar", "1.4") +
                                   ListRecordText("CHF", "Swiss Franc", "0.9") + ListRecordText("EUR", "Euro", "0.8") +
                                   ListRecordText("GBP", "Pound", "0.2") + ListRecordText("JPY", "Yen", "150"));
}

class ConverterDlgPicksTest : public ConverterDlgTest {
 protected:
  void SetUp() override {
    Ship("default.xml", SmallList());
    StoreSettings({u"1", u"2", u"3", u"1"});  // GBP, JPY, USD; 1 GBP
  }

  ProxyEnvironment proxies;
  LoopbackHttpServer server;
  ScopedEnvironment host{"TARVELO_UPDATE_HOST", server.Authority()};
  doubles::RecordingShellLauncher shell;
};

TEST_F(ConverterDlgPicksTest, anUpdateAndTheNextStartKeepEveryPickOnItsCurrency) {
  server.Enqueue(ScriptedReply::Ok(GrownList()));
  ScriptedMessageBoxes shown;
  RunDialog([&](CConverterDlg& dialog) {
    ASSERT_EQ(CodeLabels(dialog), (Texts{"GBP", "JPY", "USD"}));
    ASSERT_EQ(Amounts(dialog), (Texts{"1", "400", "4"}));
    ChooseMenuItem(dialog, "Update");
    ASSERT_EQ(shown.shown().size(), 1u);
    EXPECT_EQ(shown.shown()[0].text, kUpdated);
    EXPECT_EQ(Selections(dialog), (Selected{4, 5, 6}));
    EXPECT_EQ(CodeLabels(dialog), (Texts{"GBP", "JPY", "USD"}));
    EXPECT_EQ(CurrencyListBox(dialog, 1)->currentText(), "GBP Pound");
    EXPECT_EQ(Amounts(dialog), (Texts{"1", "750", "5"}));
  });
  EXPECT_EQ(Saved(u"Currency1"), u"4");
  EXPECT_EQ(Saved(u"Currency1Code"), u"GBP 4");
  EXPECT_EQ(Saved(u"Currency2Code"), u"JPY 5");
  EXPECT_EQ(Saved(u"Currency3Code"), u"USD 6");

  // Before the next start the list gains rows before the picks and loses
  // some: AED 0, ARS 1, EUR 2, GBP 3, JPY 4, USD 5.
  StoreCurrentList(
      ListOf("7 July 2026", ListRecordText("ARS", "Argentine Peso", "900") +
                                ListRecordText("AED", "UAE Dirham", "3.6725") + ListRecordText("EUR", "Euro", "0.8") +
                                ListRecordText("JPY", "Yen", "150") + ListRecordText("GBP", "Pound", "0.2")));
  RunDialog([](CConverterDlg& dialog) {
    EXPECT_EQ(Selections(dialog), (Selected{3, 4, 5}));
    EXPECT_EQ(CodeLabels(dialog), (Texts{"GBP", "JPY", "USD"}));
    EXPECT_EQ(Amounts(dialog), (Texts{"1", "750", "5"}));
  });
}

// What a start makes of the stored picks, on a list that differs from the
// one they were saved with.
TEST_F(ConverterDlgPicksTest, aStartPrefersTheKeptCodesAndElseGoesByPosition) {
  const struct {
    const char* name;
    std::array<std::u16string, 3> codes;  // Currency1Code..; empty: none stored
    std::string list;                     // the current list at the start
    Selected selections;
    Texts labels;
  } cases[] = {
      // The first start after an upgrade: the settings of a version that
      // knew only positions keep their meaning, in the list as it is now.
      {"positionsOnly", {u"", u"", u""}, GrownList(), {1, 2, 3}, {"CAD", "CHF", "EUR"}},
      {"keptCodes", {u"GBP 1", u"JPY 2", u"USD 3"}, GrownList(), {4, 5, 6}, {"GBP", "JPY", "USD"}},
      // The pound is gone: list 1 takes its position, which now shows CHF.
      {"aCodeGone",
       {u"GBP 1", u"JPY 2", u"USD 3"},
       ListOf("6 July 2026", ListRecordText("EUR", "Euro", "0.8") + ListRecordText("CHF", "Swiss Franc", "0.9") +
                                 ListRecordText("AUD", "Australian Dollar", "1.5") +
                                 ListRecordText("JPY", "Yen", "150")),
       {1, 3, 4},
       {"CHF", "JPY", "USD"}},
      // A version that knew only positions picked anew after the codes were
      // saved: its positions count.
      {"positionsRewrittenSince", {u"EUR 0", u"EUR 0", u"EUR 0"}, GrownList(), {1, 2, 3}, {"CAD", "CHF", "EUR"}},
      {"damagedCodes", {u"GBP", u"JP 2", u"U\u20ACD 3"}, GrownList(), {1, 2, 3}, {"CAD", "CHF", "EUR"}},
  };
  for (const auto& c : cases) {
    StoreSettings({u"1", u"2", u"3", u"1"});
    for (int k = 0; k < 3; ++k) {
      StoreSetting(u"Currency" + std::u16string(1, static_cast<char16_t>(u'1' + k)) + u"Code",
                   c.codes[static_cast<std::size_t>(k)]);
    }
    StoreCurrentList(c.list);
    RunDialog([&](CConverterDlg& dialog) {
      EXPECT_EQ(Selections(dialog), c.selections) << c.name;
      EXPECT_EQ(CodeLabels(dialog), c.labels) << c.name;
    });
  }
}

}  // namespace
