// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into a currency list: what it finds by code, by a word of the name
// and by a country that uses the currency (iso-codes' names, Qt's locale
// data), whatever the case and accents; the same with no country data; and
// the keys that open, narrow, move, pick and close it.
#include <sys/stat.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AmountEntry.h"
#include "ConverterDlgFixture.h"
#include "platform/qt/ControlWidgets.h"
#include "support/TempDir.h"
#include "ui/search/SearchPopup.h"

namespace {

using namespace testing_support;

// search-list.xml: 18 currencies besides the dollar, in no order.
// The list shows them sorted by code.
const QStringList kAllCodes = {"ARS", "CHF", "CLP", "COP", "CUP", "DOP", "EUR", "GBP", "INR", "ISK",
                               "JPY", "MXN", "PHP", "PKR", "SEK", "USD", "UYU", "VND", "XOF"};
const QStringList kPesos = {"ARS", "CLP", "COP", "CUP", "DOP", "MXN", "PHP", "UYU"};

platform::DropDownList* List(CConverterDlg& dialog, int k) {
  return qobject_cast<platform::DropDownList*>(CurrencyListBox(dialog, k));
}

// One character typed into `widget`, any character (QTest::keyClicks knows
// only ASCII).
void TypeCharacter(QWidget* widget, QChar c) {
  QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The user types `text` into list k, the first key into the closed list,
// which opens, the others into the open list, where the keyboard then is.
QAbstractItemView* TypeIntoList(CConverterDlg& dialog, int k, const QString& text) {
  platform::DropDownList* list = List(dialog, k);
  list->setFocus();
  for (const QChar c : text) {
    QAbstractItemView* open = list->OpenItemView();
    TypeCharacter(open != nullptr ? static_cast<QWidget*>(open) : list, c);
  }
  return list->OpenItemView();
}

void Press(QAbstractItemView* items, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(items, key, modifiers);
}

// The codes of the items the open list shows, in its order.
QStringList ShownCodes(const QAbstractItemView* items) {
  QStringList codes;
  if (items == nullptr) return {"(closed)"};
  for (int row = 0; row < items->model()->rowCount(); ++row) {
    codes.append(items->model()->index(row, 0).data().toString().section(u' ', 0, 0));
  }
  return codes;
}

QString CurrentCode(const QAbstractItemView* items) {
  return items != nullptr ? items->currentIndex().data().toString().section(u' ', 0, 0) : QString("(closed)");
}

QString Summary(const QAbstractItemView* items) {
  const auto* label = items != nullptr ? items->window()->findChild<QLabel*>() : nullptr;
  return label != nullptr ? label->text() : QString("(no summary)");
}

class ConverterDlgSearchTest : public ConverterDlgTest {
 protected:
  void SetUp() override {
    ConverterDlgTest::SetUp();
    Ship("default.xml", ReadFixture("search-list.xml"));
    // Every list on its first item, ARS.
    StoreSettings({u"0", u"0", u"0", u"1"});
  }
};

TEST_F(ConverterDlgSearchTest, findsByCodeNameWordAndCountryWhateverTheCaseAndAccents) {
  const struct {
    const char* typed;
    QStringList found;
  } cases[] = {
      {"chf", {"CHF"}},
      {"cHf", {"CHF"}},
      {"ch", {"CHF", "CLP"}},  // a code, a name's word ("Chilean"), Chile
      {"us", {"USD"}},
      {"swiss", {"CHF"}},
      {"swiss fr", {"CHF"}},  // a run of the name's words
      {"peso", kPesos},
      {"PÉSO", kPesos},
      {"rupee", {"INR", "PKR"}},
      {"krona", {"ISK", "SEK"}},  // "Icelandic Króna" too
      {"króna", {"ISK", "SEK"}},
      {"dong", {"VND"}},
      {"euro", {"EUR"}},
      {"viet", {"VND"}},  // "Viet Nam"
      {"vietnam", {"VND"}},
      {"germany", {"EUR"}},
      {"japan", {"JPY"}},
      {"mexico", {"MXN"}},
      {"méxico", {"MXN"}},
      {"cote", {"XOF"}},  // "Côte d'Ivoire"
      {"ÅLAND", {"EUR"}},
      {"united states", {"USD"}},
      {"bolivia", {}},  // its currency is not in the list
      {"zzz", {}},
  };
  RunDialog([&](CConverterDlg& dialog) {
    for (const auto& c : cases) {
      QAbstractItemView* items = TypeIntoList(dialog, 2, QString::fromUtf8(c.typed));
      EXPECT_EQ(ShownCodes(items), c.found) << c.typed;
      EXPECT_TRUE(Summary(items).contains(QString::fromUtf8(c.typed)))
          << c.typed << ": " << Summary(items).toStdString();
      if (items != nullptr) Press(items, Qt::Key_Escape);
      EXPECT_FALSE(List(dialog, 2)->OpenItemView()) << c.typed;
    }
    EXPECT_EQ(Selections(dialog), (std::array<int, 3>{0, 0, 0}));
  });
}

// In another language the names it shows and its countries' names in it
// find too, and the count speaks its plural forms.
TEST_F(ConverterDlgSearchTest, findsByTheNamesOfTheUsersLanguage) {
  const struct {
    const char* locale;
    const char* typed;
    QStringList found;
    QString summary;
  } cases[] = {
      {"de_DE.UTF-8", "deutschland", {"EUR"}, "\u201Edeutschland\u201C: 1 W\u00e4hrung"},
      {"de_DE.UTF-8", "germany", {"EUR"}, "\u201Egermany\u201C: 1 W\u00e4hrung"},  // the English names still find
      {"de_DE.UTF-8", "schweizer", {"CHF"}, "\u201Eschweizer\u201C: 1 W\u00e4hrung"},
      {"fr_FR.UTF-8", "allemagne", {"EUR"}, "\u00ab\u00a0allemagne\u00a0\u00bb\u00a0: 1 devise"},
      {"pl_PL.UTF-8", "niemcy", {"EUR"}, "\u201Eniemcy\u201D: 1 waluta"},
      {"pl_PL.UTF-8", "pe", kPesos, "\u201Epe\u201D: 8 walut"},
      {"pl_PL.UTF-8", "rupi", {"INR", "PKR"}, "\u201Erupi\u201D: 2 waluty"},
      {"ru_RU.UTF-8", "песо", kPesos, "«песо»: 8 валют"},
      {"ru_RU.UTF-8", "рупи", {"INR", "PKR"}, "«рупи»: 2 валюты"},
      {"uk_UA.UTF-8", "рупі", {"INR", "PKR"}, "«рупі»: 2 валюти"},
      {"ja_JP.UTF-8", "zzz", {}, "「zzz」に一致する通貨はありません"},
  };
  for (const auto& c : cases) {
    StartedUnder language(c.locale);
    RunDialog([&](CConverterDlg& dialog) {
      QAbstractItemView* items = TypeIntoList(dialog, 2, QString::fromUtf8(c.typed));
      EXPECT_EQ(ShownCodes(items), c.found) << c.locale << ": " << c.typed;
      EXPECT_EQ(Summary(items), c.summary) << c.locale << ": " << c.typed;
      if (items != nullptr) Press(items, Qt::Key_Escape);
    });
  }
}

TEST_F(ConverterDlgSearchTest, withoutTerritoryDataCodesAndNamesStillFind) {
  TempDir data;
  const std::string notJson = data.Write("not-json.json", "<territories/>");
  const std::string fifo = data.File("fifo.json");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    const char* name;
    std::string path;
  } sources[] = {
      {"missing", data.File("none.json")},
      {"not the list", notJson},
      {"a folder", data.path()},
      {"a FIFO, which must not hold the window", fifo},
  };
  for (const auto& source : sources) {
    ServicesScope territories(
        platform::InstalledServices().With(&platform::PlatformServices::territoryNamesPath, source.path));
    RunDialog([&](CConverterDlg& dialog) {
      for (const auto& [typed, found] :
           {std::pair{"peso", kPesos}, std::pair{"VND", QStringList{"VND"}}, std::pair{"germany", QStringList{}}}) {
        QAbstractItemView* items = TypeIntoList(dialog, 1, typed);
        EXPECT_EQ(ShownCodes(items), found) << source.name << ": " << typed;
        if (items != nullptr) Press(items, Qt::Key_Escape);
      }
    });
  }
}

TEST_F(ConverterDlgSearchTest, opensByF4AltDownOrTypingAndEscapeClosesWithNothingChanged) {
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } openers[] = {{"F4", Qt::Key_F4, Qt::NoModifier}, {"Alt+Down", Qt::Key_Down, Qt::AltModifier}};
  RunDialog([&](CConverterDlg& dialog) {
    for (const auto& opener : openers) {
      PressKey(dialog, opener.key, opener.modifiers, List(dialog, 3));
      QAbstractItemView* items = List(dialog, 3)->OpenItemView();
      ASSERT_NE(items, nullptr) << opener.name;
      EXPECT_EQ(ShownCodes(items), kAllCodes) << opener.name;
      EXPECT_EQ(CurrentCode(items), "ARS") << opener.name;  // the list's own item
      EXPECT_EQ(QApplication::focusWidget(), items) << opener.name;
      Press(items, Qt::Key_Escape);
    }

    // Typed, narrowed, moved and widened, then Escape: nothing changed, and
    // the list opens again with nothing typed.
    QAbstractItemView* items = TypeIntoList(dialog, 3, "pe");
    EXPECT_EQ(ShownCodes(items), kPesos);
    EXPECT_EQ(CurrentCode(items), "ARS");
    Press(items, Qt::Key_Down);
    Press(items, Qt::Key_Down);
    EXPECT_EQ(CurrentCode(items), "COP");
    Press(items, Qt::Key_Up);
    EXPECT_EQ(CurrentCode(items), "CLP");
    QTest::keyClicks(items, "sox");
    EXPECT_EQ(ShownCodes(items), QStringList{});
    EXPECT_EQ(Summary(items), "\u201Cpesox\u201D: no currency");
    Press(items, Qt::Key_Return);  // nothing to pick: the list stays open
    EXPECT_EQ(List(dialog, 3)->OpenItemView(), items);
    for (int i = 0; i < 3; ++i) Press(items, Qt::Key_Backspace);
    EXPECT_EQ(ShownCodes(items), kPesos);
    EXPECT_EQ(Summary(items), "\u201Cpe\u201D: 8 currencies");
    Press(items, Qt::Key_Backspace);
    Press(items, Qt::Key_Backspace);
    EXPECT_EQ(ShownCodes(items), kAllCodes);
    EXPECT_EQ(Summary(items), "Type a code, name or country");
    QTest::keyClicks(items, "yen");
    Press(items, Qt::Key_Escape);
    EXPECT_FALSE(List(dialog, 3)->OpenItemView());
    EXPECT_EQ(Selections(dialog), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(CodeLabels(dialog), (std::array<QString, 3>{"ARS", "ARS", "ARS"}));
    EXPECT_EQ(Amounts(dialog), (std::array<QString, 3>{"1", "1", "1"}));
    // A held key: the text stops growing at its longest.
    items = TypeIntoList(dialog, 3, QString(100, u'x'));
    EXPECT_EQ(Summary(items), "\u201C" + QString(ui::kLongestSearchText, u'x') + "\u201D: no currency");
    Press(items, Qt::Key_Escape);
    items = OpenList(dialog, 3);
    EXPECT_EQ(ShownCodes(items), kAllCodes);
    EXPECT_EQ(Summary(items), "Type a code, name or country");
    Press(items, Qt::Key_Escape);
    EXPECT_TRUE(boxes.shown().empty());
  });
}

// A pick from the narrowed list and one from the whole list, of the same
// currency: the same selection, label, amounts and saved position.
TEST_F(ConverterDlgSearchTest, aPickFromTheNarrowedListIsThePickFromTheWholeList) {
  const int vnd = static_cast<int>(kAllCodes.indexOf("VND"));
  struct Outcome {
    std::array<int, 3> selections;
    std::array<QString, 3> labels;
    std::array<QString, 3> amounts;
    std::optional<std::u16string> saved;
  };
  const auto run = [&](const std::function<void(CConverterDlg&)>& pick) {
    // Each run starts where the first did, not from the last one's saving.
    StoreSettings({u"0", u"0", u"0", u"1"});
    Outcome outcome;
    RunDialog([&](CConverterDlg& dialog) {
      TypeOver(dialog, 1, "12");
      pick(dialog);
      outcome = {Selections(dialog), CodeLabels(dialog), Amounts(dialog), {}};
    });
    outcome.saved = Saved(u"Currency2");
    return outcome;
  };
  const Outcome whole = run([&](CConverterDlg& dialog) { Pick(dialog, 2, vnd); });
  const Outcome byEnter = run([&](CConverterDlg& dialog) {
    QAbstractItemView* items = TypeIntoList(dialog, 2, "viet");
    ASSERT_EQ(CurrentCode(items), "VND");
    Press(items, Qt::Key_Return);
    EXPECT_FALSE(List(dialog, 2)->OpenItemView());
  });
  const Outcome byClick = run([&](CConverterDlg& dialog) {
    QAbstractItemView* items = TypeIntoList(dialog, 2, "d");  // DOP, VND ("Dong"), USD ("Dollar")
    ASSERT_EQ(ShownCodes(items), (QStringList{"DOP", "USD", "VND"}));
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualRect(items->model()->index(2, 0)).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !List(dialog, 2)->OpenItemView(); }));
  });
  for (const Outcome* picked : {&byEnter, &byClick}) {
    EXPECT_EQ(picked->selections, (std::array<int, 3>{0, vnd, 0}));
    EXPECT_EQ(picked->selections, whole.selections);
    EXPECT_EQ(picked->labels, (std::array<QString, 3>{"ARS", "VND", "ARS"}));
    EXPECT_EQ(picked->amounts, whole.amounts);
    EXPECT_NE(picked->amounts[0], "12");  // recomputed from the picked column
    EXPECT_EQ(picked->saved, std::u16string(u"17"));
    EXPECT_EQ(picked->saved, whole.saved);
  }
}

}  // namespace

namespace {

using testing_support::ConverterDlgTest;

// Opened with nothing typed, a list shows the currencies last picked in any
// list first, newest first and set apart, and a reader hears them as recent;
// the whole list, its positions and the picks stay as they are, and the
// recent ones are there at the next start.
TEST_F(ConverterDlgSearchTest, theRecentPicksLeadTheListOpenedWithNothingTyped) {
  const int jpy = static_cast<int>(kAllCodes.indexOf("JPY"));
  const int eur = static_cast<int>(kAllCodes.indexOf("EUR"));
  const QStringList recentThenAll = QStringList{"EUR", "JPY", ""} + kAllCodes;
  RunDialog([&](CConverterDlg& dialog) {
    Pick(dialog, 1, jpy);
    Pick(dialog, 2, eur);
    for (const auto& opener : {std::pair{Qt::Key_F4, Qt::NoModifier}, std::pair{Qt::Key_Down, Qt::AltModifier}}) {
      PressKey(dialog, opener.first, opener.second, List(dialog, 3));
      QAbstractItemView* items = List(dialog, 3)->OpenItemView();
      ASSERT_NE(items, nullptr);
      EXPECT_EQ(ShownCodes(items), recentThenAll);
      EXPECT_EQ(items->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(), "EUR Euro, recent");
      EXPECT_EQ(items->model()->index(3, 0).data(Qt::AccessibleTextRole).toString(), "ARS Argentine Peso");
      EXPECT_FALSE(items->model()->flags(items->model()->index(2, 0)) & Qt::ItemIsSelectable) << "the separator";
      EXPECT_EQ(Summary(items), "Type a code, name or country");
      EXPECT_EQ(CurrentCode(items), "EUR");
      Press(items, Qt::Key_Down);
      EXPECT_EQ(CurrentCode(items), "JPY");
      Press(items, Qt::Key_Down);
      EXPECT_EQ(CurrentCode(items), "ARS") << "Down passes the separator";
      Press(items, Qt::Key_Escape);
    }
    // Typed, the list finds as ever, without them.
    QAbstractItemView* items = TypeIntoList(dialog, 3, "e");
    EXPECT_FALSE(ShownCodes(items).contains(""));
    Press(items, Qt::Key_Escape);
    // A pick among the recent ones is the pick of that currency.
    items = OpenList(dialog, 3);
    ASSERT_NE(items, nullptr);
    Press(items, Qt::Key_Down);
    Press(items, Qt::Key_Return);
    EXPECT_EQ(Selections(dialog), (std::array<int, 3>{jpy, eur, jpy}));
  });
  EXPECT_EQ(Saved(u"Recent Currencies"), u"JPY EUR");
  EXPECT_EQ(Saved(u"Currency3"), QString::number(jpy).toStdU16String());
  RunDialog([&](CConverterDlg& dialog) {
    EXPECT_EQ(ShownCodes(OpenList(dialog, 1)), (QStringList{"JPY", "EUR", ""} + kAllCodes));
  });
}

}  // namespace
