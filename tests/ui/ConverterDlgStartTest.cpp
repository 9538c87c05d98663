// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog as it opens: the lists, the restored selections and amount, the
// first conversion and the last-update line.
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ConverterDlgFixture.h"
#include "data/ListRecordText.h"
#include "platform/qt/DialogColors.h"
#include "platform/sysinfo/LocaleCurrency.h"
#include "platform/window/ListOrder.h"
#include "support/ScopedEnvironment.h"
#include "ui/resources/ResourceIds.h"

namespace {

using namespace testing_support;

using Texts = std::array<QString, 3>;

QStringList Items(QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  return items;
}

TEST_F(ConverterDlgTest, theListsHoldTheShippedCurrenciesSorted) {
  ShipDefaultList();
  RunDialog([](CConverterDlg& dialog) {
    const QStringList items = Items(CurrencyListBox(dialog, 1));
    ASSERT_EQ(items.size(), 164);  // the dollar and the shipped list's 163 currencies
    for (int i = 1; i < items.size(); ++i) {
      EXPECT_TRUE(platform::ListItemSortsBefore(items[i - 1].toStdU16String(), items[i].toStdU16String())) << i;
    }
    EXPECT_EQ(Items(CurrencyListBox(dialog, 2)), items);
    EXPECT_EQ(Items(CurrencyListBox(dialog, 3)), items);
    EXPECT_TRUE(items.contains("USD United States Dollar"));
    EXPECT_EQ(AmountField(dialog, 1)->text(), "1");
  });
  EXPECT_TRUE(boxes.shown().empty());
}

// A long list in no order, whose codes repeat (runs of items that agree on
// their code sort by their names) and whose names go beyond one byte: each
// list holds every record once, in list order, the three alike.
TEST_F(ConverterDlgTest, aLongListFillsEachListWithEveryRecordSorted) {
  std::string text = "<date>6 July 2026</date>\n";
  std::vector<std::u16string> expected{u"USD United States Dollar"};
  const char* const codes[] = {"EUR", "GBP", "EUQ", "XAB", "eur"};
  for (int i = 0; i < 2000; ++i) {
    const std::string code = codes[(i * 7) % 5];
    const std::string name = (i % 3 == 0 ? "\xC5land " : "Name ") + std::to_string((i * 7919) % 2000);
    text += ListRecordText(code, name, "1.5");
    expected.push_back(QString::fromLatin1(code + " " + name).toStdU16String());
  }
  std::stable_sort(expected.begin(), expected.end(), platform::ListItemSortsBefore);
  Ship("default.xml", text);
  RunDialog([&](CConverterDlg& dialog) {
    const QStringList items = Items(CurrencyListBox(dialog, 1));
    ASSERT_EQ(items.size(), static_cast<qsizetype>(expected.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
      ASSERT_EQ(items[i].toStdU16String(), expected[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(Items(CurrencyListBox(dialog, 2)), items);
    EXPECT_EQ(Items(CurrencyListBox(dialog, 3)), items);
  });
}

TEST_F(ConverterDlgTest, theLastUpdateLineGivesTheDateOfTheCurrentList) {
  const struct {
    const char* name;
    std::string defaultList;
    std::string currentList;  // empty: none
    QString line;
  } cases[] = {
      {"shipped list only", "", "", QString::fromStdString("Last Update: " + ShippedListDate())},
      {"a current list", "", SmallList(), "Last Update: 1 May 2026"},
      {"a current list without a date", "",
       "<currency>\n<code>EUR</code>\n<name>Euro</name>\n<rate>0.9</rate>\n</currency>\n</list>\n", ""},
  };
  for (const auto& c : cases) {
    ShipDefaultList();
    if (!c.currentList.empty()) StoreCurrentList(c.currentList);
    RunDialog([&](CConverterDlg& dialog) { EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), c.line) << c.name; });
  }
}

// A first start, with no settings stored, begins on the first three
// different currencies of the locale's money (where the list holds it), the
// euro, the dollar and the pound; stored settings are read as ever.
TEST_F(ConverterDlgTest, theFirstStartBeginsOnTheLocalesMoneyTheEuroTheDollarAndThePound) {
  const struct {
    const char* locale;
    bool shipped;  // the shipped list, else the small one
    Texts labels;
    Texts amounts;  // empty: not looked at
  } cases[] = {
      {"C", true, {"EUR", "USD", "GBP"}, {}},
      {"de_DE.UTF-8", true, {"EUR", "USD", "GBP"}, {}},
      {"en_US.UTF-8", true, {"USD", "EUR", "GBP"}, {}},
      {"ja_JP.UTF-8", true, {"JPY", "EUR", "USD"}, {}},
      {"C", false, {"EUR", "USD", "GBP"}, {"1", "2", "0.5"}},
      {"ja_JP.UTF-8", false, {"JPY", "EUR", "USD"}, {"1", "0.005", "0.01"}},
      // The small list has no rouble.
      {"ru_RU.UTF-8", false, {"EUR", "USD", "GBP"}, {}},
  };
  for (const auto& c : cases) {
    const std::string name = std::string(c.locale) + (c.shipped ? ", shipped list" : ", small list");
    ScopedEnvironment locale("LC_ALL", std::string(c.locale));
    if (std::string(c.locale) != "C" && platform::LocaleCurrencyCode().empty()) {
      ADD_FAILURE() << c.locale << " is not installed (tools/install-deps makes it)";
      continue;
    }
    if (c.shipped) {
      ShipDefaultList();
    } else {
      Ship("default.xml", SmallList());
    }
    RunDialog([&](CConverterDlg& dialog) {
      EXPECT_EQ(CodeLabels(dialog), c.labels) << name;
      if (!c.amounts[0].isEmpty()) {
        EXPECT_EQ(Amounts(dialog), c.amounts) << name;
      }
    });
    StoreSettings({u"0", u"0", u"0", u"1"});
    RunDialog([&](CConverterDlg& dialog) {
      const QString first = CurrencyListBox(dialog, 1)->itemText(0).left(3);
      EXPECT_EQ(CodeLabels(dialog), (Texts{first, first, first})) << name;
    });
    std::filesystem::remove_all(hive.Folder());  // the next start is a first one again
  }
}

// A data folder of the user's choice (tarvelo-set-location) that holds a
// current list gives the rates at start, the ones the last-update line dates;
// one without a list leaves the program folder's lists in use.
TEST_F(ConverterDlgTest, aDataFolderWithACurrentListGivesTheRatesTheLineDates) {
  const struct {
    const char* name;
    bool listThere;
    Texts amounts;
    QString line;
  } cases[] = {
      {"a current list there", true, {"1", "4", "0.25"}, "Last Update: 6 July 2026"},
      {"no list there", false, {"1", "2", "0.5"}, ""},
  };
  for (const auto& c : cases) {
    const TempDir chosen;
    if (c.listThere) {
      // The small list's currencies at other rates.
      chosen.Write("currency.xml", "<date>6 July 2026</date>\n" + ListRecordText("EUR", "Euro", "0.25") +
                                       ListRecordText("GBP", "Pound", "0.0625") + ListRecordText("JPY", "Yen", "50") +
                                       "</list>\n");
    }
    StoreCurrentList(SmallList());
    StoreSettings({u"0", u"3", u"1", u"1"});  // EUR, USD, GBP
    StoreSetting(u"Location", chosen.devicePath());
    RunDialog([&](CConverterDlg& dialog) {
      EXPECT_EQ(CodeLabels(dialog), (Texts{"EUR", "USD", "GBP"})) << c.name;
      EXPECT_EQ(Amounts(dialog), c.amounts) << c.name;
      EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), c.line) << c.name;
    });
    std::filesystem::remove_all(hive.Folder());  // the next case saved nothing yet
  }
}

// A rate of an older day than the list's is named while its currency shows.
TEST_F(ConverterDlgTest, theLastUpdateLineNamesAShownCurrencyOfAnOlderDay) {
  std::string list = SmallList();
  const std::string pound = "<rate>0.25</rate>\n";
  list.insert(list.find(pound) + pound.size(), "<asof>30 April 2026</asof>\n");
  Ship("default.xml", list);
  StoreSettings({u"0", u"2", u"3", u"1"});  // EUR, JPY, USD
  RunDialog([](CConverterDlg& dialog) {
    EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), "Last Update: 1 May 2026");
    Pick(dialog, 2, 1);  // GBP
    EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), "Last Update: 1 May 2026 (GBP 30 April 2026)");
    Pick(dialog, 3, 1);
    EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), "Last Update: 1 May 2026 (GBP 30 April 2026)");
    Pick(dialog, 2, 0);
    Pick(dialog, 3, 0);
    EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), "Last Update: 1 May 2026");
  });
}

// The stored positions select by place in the sorted lists, not by table row.
QColor TextColour(CConverterDlg& dialog, int id) {
  return dialog.widget()->findChild<QLabel*>(QString::number(id))->palette().color(QPalette::WindowText);
}

// The clock set to `days` after the small list's 1 May 2026.
platform::PlatformServices DaysAfterTheList(int days) {
  using namespace std::chrono;
  return platform::InstalledServices().With(&platform::PlatformServices::today,
                                            sys_days{year(2026) / May / 1} + std::chrono::days{days});
}

// Rates more than a week old are said to be old, in the warning colour; a
// week old they are not yet.
TEST_F(ConverterDlgTest, theLastUpdateLineSaysHowOldRatesOlderThanAWeekAre) {
  const struct {
    int days;
    QString line;
    bool warned;
  } cases[] = {
      {6, "Last Update: 1 May 2026", false},
      {7, "Last Update: 1 May 2026", false},
      {8, "Last Update: 1 May 2026, 8 days ago", true},
  };
  for (const auto& c : cases) {
    StoreCurrentList(SmallList());
    const ServicesScope clock{DaysAfterTheList(c.days)};
    RunDialog([&](CConverterDlg& dialog) {
      EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), c.line) << c.days;
      const QColor plain = TextColour(dialog, IDC_CODE1);
      EXPECT_EQ(TextColour(dialog, IDC_LAST_UPDATE) != plain, c.warned) << c.days;
    });
  }
}

// The desktop's own warning colour where its colour scheme names one that
// reads on the dialog's black; an amber otherwise.
TEST_F(ConverterDlgTest, oldRatesAreWrittenInTheDesktopsWarningColour) {
  const struct {
    const char* name;
    const char* scheme;  // kdeglobals; null: none
    QColor colour;
  } cases[] = {
      {"no colour scheme", nullptr, QColor(0xF6, 0x74, 0x00)},
      {"a scheme's warning colour", "[Colors:Window]\nForegroundNeutral=255,200,40\n", QColor(255, 200, 40)},
      {"one that does not read on black", "[Colors:Window]\nForegroundNeutral=60,20,0\n", QColor(0xF6, 0x74, 0x00)},
      {"a damaged entry", "[Colors:Window]\nForegroundNeutral=255,200\n", QColor(0xF6, 0x74, 0x00)},
  };
  // The program's own ground and text, as its start sets them.
  const QPalette desktop = QApplication::palette();
  platform::ApplyDialogColors(RGB(0, 0, 0), RGB(255, 255, 255));
  for (const auto& c : cases) {
    const std::string kdeglobals = hive.configHome().File("kdeglobals");
    std::remove(kdeglobals.c_str());
    if (c.scheme != nullptr) hive.configHome().Write("kdeglobals", c.scheme);
    StoreCurrentList(SmallList());
    const ServicesScope clock{DaysAfterTheList(30)};
    RunDialog([&](CConverterDlg& dialog) { EXPECT_EQ(TextColour(dialog, IDC_LAST_UPDATE), c.colour) << c.name; });
  }
  QApplication::setPalette(desktop);
}

TEST_F(ConverterDlgTest, theStoredSelectionsAndAmountComeBack) {
  const struct {
    const char* name;
    std::array<std::u16string, 4> stored;
    std::array<int, 3> selections;
    Texts labels;
    Texts amounts;
  } cases[] = {
      {"positions in sort order",
       {u"0", u"1", u"3", u"12.5"},
       {0, 1, 3},
       {"EUR", "GBP", "USD"},
       {"12.5", "6.25", "25"}},
      {"the dollar first", {u"3", u"2", u"0", u"2"}, {3, 2, 0}, {"USD", "JPY", "EUR"}, {"2", "200", "1"}},
      {"text read as atoi does",
       {u" 2x", u"+1", u"abc", u"1"},
       {2, 1, 0},
       {"JPY", "GBP", "EUR"},
       {"1", "0.0025", "0.005"}},
      // A position that reaches no item leaves its list and label empty, and
      // nothing is converted until the user picks one.
      {"past the end", {u"0", u"4", u"1", u"3"}, {0, -1, 1}, {"EUR", "", "GBP"}, {"3", "", ""}},
      {"negative", {u"-1", u"0", u"1", u"3"}, {-1, 0, 1}, {"", "EUR", "GBP"}, {"3", "", ""}},
      {"beyond any int", {u"0", u"99999999999", u"1", u"3"}, {0, -1, 1}, {"EUR", "", "GBP"}, {"3", "", ""}},
  };
  for (const auto& c : cases) {
    Ship("default.xml", SmallList());
    StoreSettings(c.stored);
    RunDialog([&](CConverterDlg& dialog) {
      EXPECT_EQ(Items(CurrencyListBox(dialog, 1)),
                (QStringList{"EUR Euro", "GBP Pound Sterling", "JPY Yen", "USD United States Dollar"}))
          << c.name;
      EXPECT_EQ(Selections(dialog), c.selections) << c.name;
      EXPECT_EQ(CodeLabels(dialog), c.labels) << c.name;
      EXPECT_EQ(Amounts(dialog), c.amounts) << c.name;
    });
  }
}

TEST_F(ConverterDlgTest, theWindowIsTheProgramsOwn) {
  ShipDefaultList();
  RunDialog([](CConverterDlg& dialog) {
    QWidget* window = dialog.widget();
    EXPECT_EQ(window->windowTitle(), "Tarvelo");
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(window->windowIcon().availableSizes().size(), 2) << "the 32 and the 16 pixel images";
    EXPECT_EQ(window->size(), QSize(240, 320));
    // The two soft keys: "Menu" from the menu bar resource, then "Exit".
    const auto* menu = window->findChild<QPushButton*>(QString::number(IDM_MENU));
    const auto* exit = window->findChild<QPushButton*>(QString::number(IDCANCEL));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(menu->text(), "Menu");
    EXPECT_EQ(exit->text(), "Exit");
    EXPECT_LT(menu->x(), exit->x());
  });
}

}  // namespace
