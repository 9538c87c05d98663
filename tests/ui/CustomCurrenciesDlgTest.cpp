// SPDX-License-Identifier: GPL-3.0-or-later
// "Custom Currencies…" on the real dialogs: a slot filled by keyboard alone
// stands in the lists, converts, and is kept by its code across a restart and
// an update from a host on 127.0.0.1; each refusal is told at its field with
// the dialog still open and nothing stored; Escape changes nothing; a store
// held busy is told; a hostile stored value is an empty slot.
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ConverterDlgFixture.h"
#include "doubles/RecordingShellLauncher.h"
#include "support/LoopbackHttpServer.h"
#include "support/ProxyEnvironment.h"
#include "ui/resources/ResourceIds.h"

namespace {

using namespace testing_support;
using Texts = std::array<QString, 3>;

// The dialog's controls carry their resource id, written in decimal, as object name. The result is
// null if there is no line edit with that id.
QLineEdit* Field(QWidget* settings, int id) { return settings->findChild<QLineEdit*>(QString::number(id)); }
// A missing label gives a text that no check expects, so the test fails with a readable mismatch
// instead of following a null pointer.
QString Label(QWidget* settings, int id) {
  const auto* label = settings->findChild<QLabel*>(QString::number(id));
  return label != nullptr ? label->text() : QString("(none)");
}

// The user chooses "Custom Currencies…" and, once its dialog is shown,
// `body` drives it; a dialog the body leaves open is closed with Escape.
void InCustomCurrencies(CConverterDlg& dialog, const std::function<void(QWidget*)>& body) {
  bool ran = false;
  // Queued before the menu choice, because the dialog is modal and that call returns only once it
  // is closed. The lambda then runs from the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    QWidget* settings = nullptr;
    // Being visible is not enough: the bodies type into whichever widget has the focus, so the
    // wait goes on until the focus lies inside this dialog. Earlier keys would land in the main
    // window.
    ASSERT_TRUE(QTest::qWaitFor([&] {
      settings = QApplication::activeModalWidget();
      return settings != nullptr && settings->objectName() == QString::number(IDD_SETTINGS) && settings->isVisible() &&
             QApplication::focusWidget() != nullptr && QApplication::focusWidget()->window() == settings;
    }));
    body(settings);
    // A failed ASSERT inside the body leaves only the body, so this line is still reached. The
    // flag stays false only when the dialog never came up.
    ran = true;
    // Without this, a body that stops early would leave the modal dialog open and the menu choice
    // would never return.
    if (settings->isVisible()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  ChooseMenuItem(dialog, "Custom Currencies…");
  EXPECT_TRUE(ran);
}

// From the slot list, which has the keyboard as the dialog opens: Tab to
// each field in turn and type it.
void TypeSlot(const char* name, const char* code, const char* rate) {
  // The focus is asked for again at each key, since Tab has just moved it. The loop ends with the
  // keyboard in the rate field, which callers rely on when they go on typing or press Return.
  for (const char* text : {name, code, rate}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    // Needed for empty text: typing nothing over a selection would leave the old content in place.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text));
  }
}

class CustomCurrenciesDlgTest : public ConverterDlgTest {
 protected:
  void SetUp() override {
    ConverterDlgTest::SetUp();
    Ship("default.xml", SmallList());  // EUR, GBP, JPY, USD
    // The first three values are positions in the list: 0, 1 and 3 pick EUR, GBP and USD.
    StoreSettings({u"0", u"1", u"3", u"1"});
  }
  ProxyEnvironment proxies;
  LoopbackHttpServer server;
  // Reads the server's address while being built, so it has to come after the server in the class.
  ScopedEnvironment host{"TARVELO_UPDATE_HOST", server.Authority()};
  doubles::RecordingShellLauncher shell;
};

TEST_F(CustomCurrenciesDlgTest, aSlotFilledByKeyboardConvertsAndIsKeptAcrossARestartAndAnUpdate) {
  RunDialog([&](CConverterDlg& dialog) {
    InCustomCurrencies(dialog, [](QWidget* settings) {
      // Typed in lower case and with a thousands comma on purpose: the lines below show the code
      // as ARB and the rate as 1450.5. The second line is the inverse, 1 / 1450.5 = 0.000689417 to
      // six significant digits.
      TypeSlot("Argentine blue", "arb", "1,450.50");
      EXPECT_EQ(Label(settings, IDC_CUSTOM_USD_LINE), "1 USD = 1450.5 ARB");
      EXPECT_EQ(Label(settings, IDC_CUSTOM_CODE_LINE), "1 ARB = 0.000689417 USD");
      EXPECT_EQ(Label(settings, IDC_CUSTOM_RATE_UNIT), "units per US dollar");
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      EXPECT_FALSE(settings->isVisible());
    });
    // ARB sorts ahead of EUR and takes position 0, which moves the three picks from 0, 1 and 3 to
    // 1, 2 and 4. The pick below counts on that position, so a mismatch ends the test here.
    ASSERT_EQ(CurrencyListBox(dialog, 2)->itemText(0), "ARB Argentine blue (your rate)");
    // Each list stays on its currency, wherever the new one sorts in.
    EXPECT_EQ(CodeLabels(dialog), (Texts{"EUR", "GBP", "USD"}));
    Pick(dialog, 2, 0);
    TypeOver(dialog, 1, "1");
    // One EUR is 2 USD in the small list, and 2 × 1450.5 = 2901.
    EXPECT_EQ(Amounts(dialog), (Texts{"1", "2901", "2"}));
    EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), "Last Update: your rate");
  });
  // Stored as code, name and rate with tabs between them, in the tidied form and not as typed.
  // This is why a name may not contain a tab.
  EXPECT_EQ(Saved(u"Custom Currency 1"), u"ARB\tArgentine blue\t1450.5");

  // The next start: the slot is in the lists again, on the pick kept.
  RunDialog([&](CConverterDlg& dialog) {
    EXPECT_EQ(CodeLabels(dialog), (Texts{"EUR", "ARB", "USD"}));
    EXPECT_EQ(Amounts(dialog), (Texts{"1", "2901", "2"}));
    server.Enqueue(ScriptedReply::Ok(
        "<date>6 July 2026</date>\n<version>0.7.4</version>\n"
        "<currency>\n<code><![CDATA[EUR]]></code>\n<name><![CDATA[Euro]]></name>\n<rate>0.8</rate>\n</currency>\n"
        "<currency>\n<code><![CDATA[GBP]]></code>\n<name><![CDATA[Pound]]></name>\n<rate>0.2</rate>\n</currency>\n"
        "<currency>\n<code><![CDATA[JPY]]></code>\n<name><![CDATA[Yen]]></name>\n<rate>150</rate>\n</currency>\n</"
        "list>\n"));
    ChooseMenuItem(dialog, "Update");
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().back().text, u"Currency Rates Updated Successfully!");
    EXPECT_EQ(CodeLabels(dialog), (Texts{"EUR", "ARB", "USD"}));
    // The new list has 0.8 EUR to the dollar, so one EUR is 1 / 0.8 = 1.25 USD and 1.25 × 1450.5 =
    // 1813.125 ARB. The user's own rate is untouched by the update, while the amount follows the
    // new EUR rate.
    EXPECT_EQ(Amounts(dialog), (Texts{"1", "1813.125", "1.25"}));
    EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), "Last Update: your rate");
  });
}

TEST_F(CustomCurrenciesDlgTest, eachRefusalIsToldAtItsFieldAndNothingIsStored) {
  // One character over the limit of 40.
  const std::string longName(41, 'n');
  const struct {
    const char* name;
    // Name, code and rate, in the order in which TypeSlot fills them.
    std::string typed[3];
    // The field that must hold the keyboard after the refusal.
    int field;
    QString message;
    // Typed into the second slot, with the first slot holding a peso.
    bool secondSlot = false;
  } cases[] = {
      {"no name",
       {"", "ARB", "5"},
       IDC_CUSTOM_CURRENCY,
       "The name needs 1 to 40 characters, without tabs or line breaks."},
      {"a name of 41",
       {longName, "ARB", "5"},
       IDC_CUSTOM_CURRENCY,
       "The name needs 1 to 40 characters, without tabs or line breaks."},
      {"a code of two",
       {"Peso", "AR", "5"},
       IDC_CUSTOM_CODE,
       "The code is three capital letters or digits, such as ARB."},
      {"a code with a sign",
       {"Peso", "A-B", "5"},
       IDC_CUSTOM_CODE,
       "The code is three capital letters or digits, such as ARB."},
      {"a code the list has",
       {"My euro", "eur", "5"},
       IDC_CUSTOM_CODE,
       "The list already has EUR: Euro. Choose another code."},
      {"no rate",
       {"Peso", "ARB", ""},
       IDC_CUSTOM_RATE,
       "The rate is the number of units that one US dollar buys, such as 1450.5 or 1000/0.69."},
      {"letters for a rate",
       {"Peso", "ARB", "12abc"},
       IDC_CUSTOM_RATE,
       "The rate is the number of units that one US dollar buys, such as 1450.5 or 1000/0.69."},
      {"an incomplete calculation",
       {"Peso", "ARB", "1000/"},
       IDC_CUSTOM_RATE,
       "The rate is the number of units that one US dollar buys, such as 1450.5 or 1000/0.69."},
      {"a rate of zero",
       {"Peso", "ARB", "0"},
       IDC_CUSTOM_RATE,
       "The rate must lie between 0.0000001 and 10000000000 units per US dollar."},
      {"a rate past the band",
       {"Peso", "ARB", "20000000000"},
       IDC_CUSTOM_RATE,
       "The rate must lie between 0.0000001 and 10000000000 units per US dollar."},
      {"a code another slot has",
       {"Blue peso", " arb", "1450"},
       IDC_CUSTOM_CODE,
       "Custom currency 1 has the code ARB already.",
       true},
  };
  // Each case opens a new dialog and starts from empty slots without any clearing, because the
  // case before it must have stored nothing. The refused dialog is closed by the Escape in
  // InCustomCurrencies.
  for (const auto& c : cases) {
    RunDialog([&](CConverterDlg& dialog) {
      InCustomCurrencies(dialog, [&](QWidget* settings) {
        if (c.secondSlot) {
          // The first slot is only typed, not confirmed, so the clash has to be found against what
          // the open dialog holds and not against the store.
          TypeSlot("Peso", "ARB", "5");
          // Back to the slot list, and down to the second slot.
          for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
          ASSERT_EQ(settings->findChild<QComboBox*>(QString::number(IDC_CUSTOM_LIST))->currentIndex(), 1) << c.name;
        }
        TypeSlot(c.typed[0].c_str(), c.typed[1].c_str(), c.typed[2].c_str());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // An accepted entry would have closed the dialog, and the checks below would then say
        // nothing about a refusal.
        ASSERT_TRUE(settings->isVisible()) << c.name;
        EXPECT_EQ(Label(settings, IDC_CUSTOM_PROBLEM), c.message) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), Field(settings, c.field)) << c.name;
        EXPECT_TRUE(Field(settings, c.field)->accessibleDescription().contains(c.message)) << c.name;
        // What was typed is all still there.
        EXPECT_EQ(Field(settings, IDC_CUSTOM_CURRENCY)->text().toStdString(), c.typed[0]) << c.name;
        // The raw text is compared: " arb" clashes with ARB, yet keeps its space and small letters
        // in the field.
        EXPECT_EQ(Field(settings, IDC_CUSTOM_CODE)->text().toStdString(), c.typed[1]) << c.name;
        EXPECT_EQ(Field(settings, IDC_CUSTOM_RATE)->text().toStdString(), c.typed[2]) << c.name;
      });
      EXPECT_EQ(CurrencyListBox(dialog, 1)->count(), 4) << c.name;
    });
    // No value at all, which differs from the empty text that an emptied slot leaves. In the case
    // with two slots, the valid first one is not stored either: one refusal holds back the whole
    // dialog.
    EXPECT_EQ(Saved(u"Custom Currency 1"), std::nullopt) << c.name;
    EXPECT_EQ(Saved(u"Custom Currency 2"), std::nullopt) << c.name;
  }
}

TEST_F(CustomCurrenciesDlgTest, escapeAndCancelChangeNothingAndAnEmptiedSlotIsNoCurrency) {
  // Written before the dialog is built, so that it finds the slot filled at its start.
  PutValue(u"Software\\Apps\\Orlenby Tarvelo", u"Custom Currency 2",
           RawValue{REG_SZ, Utf16Bytes(u"PTS\tAir miles\t0.5", 260)});
  RunDialog([&](CConverterDlg& dialog) {
    // The four shipped currencies and the stored one.
    ASSERT_EQ(CurrencyListBox(dialog, 1)->count(), 5);
    // Slot 2 shows what it holds; Escape, then Cancel, leave it so.
    for (const bool escape : {true, false}) {
      InCustomCurrencies(dialog, [&](QWidget* settings) {
        // Moves from slot 1 to slot 2 and leaves the keyboard on the slot list, where TypeSlot has
        // to begin.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(Field(settings, IDC_CUSTOM_CURRENCY)->text(), "Air miles");
        EXPECT_EQ(Field(settings, IDC_CUSTOM_CODE)->text(), "PTS");
        EXPECT_EQ(Field(settings, IDC_CUSTOM_RATE)->text(), "0.5");
        TypeSlot("Other", "OTH", "3");
        if (escape) {
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else {
          QTest::mouseClick(settings->findChild<QWidget*>(QString::number(IDCANCEL)), Qt::LeftButton);
        }
        EXPECT_FALSE(settings->isVisible());
      });
      // By code the order is EUR, GBP, JPY, PTS, USD, so PTS stands at position 3. As both ways
      // out run on the same main window, the second pass also reads back what the first one left.
      EXPECT_EQ(CurrencyListBox(dialog, 1)->itemText(3), "PTS Air miles (your rate)");
    }
    // Emptied, the slot is no currency.
    InCustomCurrencies(dialog, [&](QWidget*) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
      TypeSlot("", "", "");
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(CurrencyListBox(dialog, 1)->count(), 4);
  });
  // An emptied slot is stored as empty text; its value is not removed.
  EXPECT_EQ(Saved(u"Custom Currency 2"), u"");
}

TEST_F(CustomCurrenciesDlgTest, aHostileStoredSlotIsEmptyAndABusyStoreIsToldWithTheDialogOpen) {
  // Four parts where a slot has three, and a code that the shipped list has already.
  PutValue(u"Software\\Apps\\Orlenby Tarvelo", u"Custom Currency 1",
           RawValue{REG_SZ, Utf16Bytes(u"EUR\tMine\t1\tthen more", 260)});
  // Cuts the waits for the store to 20 ms, so that saving against the lock below gives up quickly.
  const ScopedRegistryWaits shortWaits({std::chrono::milliseconds(20), std::chrono::milliseconds(20)});
  RunDialog([&](CConverterDlg& dialog) {
    EXPECT_EQ(CurrencyListBox(dialog, 1)->count(), 4);
    InCustomCurrencies(dialog, [&](QWidget* settings) {
      EXPECT_EQ(Field(settings, IDC_CUSTOM_CURRENCY)->text(), "");
      TypeSlot("Peso", "ARB", "5");
      // Locked only after the dialog has opened and the slot is typed, so that the save alone
      // meets the busy store.
      HiveLockHolder otherProgram(hive.File());
      ASSERT_TRUE(otherProgram.locked());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      ASSERT_TRUE(settings->isVisible());
      EXPECT_TRUE(Label(settings, IDC_CUSTOM_PROBLEM).startsWith("Not saved: the settings are busy"));
      otherProgram.Release();
      // Nothing is typed again: the same entry goes through as soon as the lock is gone, so the
      // failed save must have kept it.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      EXPECT_FALSE(settings->isVisible());
    });
    EXPECT_EQ(CurrencyListBox(dialog, 1)->itemText(0), "ARB Peso (your rate)");
  });
  EXPECT_EQ(Saved(u"Custom Currency 1"), u"ARB\tPeso\t5");
}

// On a real X server (ctest runs it on private Xvfb displays at scale 1 and 2;
// elsewhere it is skipped): the dialog inside the screen with its soft keys,
// and the rate lines of the longest rates drawn whole on one line each.
class CustomCurrenciesOnScreen : public CustomCurrenciesDlgTest {
 protected:
  void SetUp() override {
    // The skip returns from SetUp at once, so it stands before the work of the base fixture.
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
    CustomCurrenciesDlgTest::SetUp();
  }
  DesktopScreen desktop;
};

TEST_F(CustomCurrenciesOnScreen, showsTheLongestRateLinesWholeWithItsSoftKeysOnScreen) {
  RunDialog([&](CConverterDlg& dialog) {
    InCustomCurrencies(dialog, [](QWidget* settings) {
      // The geometry checks need the window really on the screen, with the place and frame it was
      // given.
      ASSERT_TRUE(QTest::qWaitForWindowExposed(settings));
      const QRect area = settings->screen()->availableGeometry();
      const std::string where = std::to_string(area.width()) + "x" + std::to_string(area.height()) + " at " +
                                std::to_string(settings->devicePixelRatioF());
      EXPECT_TRUE(area.contains(settings->frameGeometry())) << where;
      for (const int key : {IDOK, IDCANCEL}) {
        const auto* button = settings->findChild<QPushButton*>(QString::number(key));
        ASSERT_NE(button, nullptr) << key;
        EXPECT_TRUE(button->isVisible()) << where;
        // A button's own geometry is relative to its parent, so its corner is mapped to global
        // coordinates before it is compared with the screen area.
        EXPECT_TRUE(area.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()))) << where;
      }
      const QWidget* group = settings->findChild<QWidget*>(QString::number(IDC_CUSTOM_GROUP));
      // The band's edges with every significant digit, the widest code.
      bool first = true;
      // The first two lie just inside the limits of 0.0000001 and 10000000000, so both the rate
      // and its inverse get long. Only the first pass fills the whole slot; it ends in the rate
      // field, where later rates overwrite the selected text.
      for (const char* rate : {"0.000000123456", "9876543210", "0.987654"}) {
        if (first) {
          TypeSlot("Widest", "WWW", rate);
          first = false;
        } else {
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
          QTest::keyClicks(QApplication::focusWidget(), rate);
        }
        // Lets the pending layout and label changes take effect before anything is measured.
        QApplication::processEvents();
        for (const int id : {IDC_CUSTOM_USD_LINE, IDC_CUSTOM_CODE_LINE}) {
          auto* line = settings->findChild<QLabel*>(QString::number(id));
          ASSERT_NE(line, nullptr);
          ASSERT_FALSE(line->text().isEmpty()) << rate;
          // One line, unwrapped, inside the label and the group box.
          EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->contentsRect().width())
              << where << ": " << line->text().toStdString();
          EXPECT_LE(line->heightForWidth(line->width()), line->height()) << where << ": " << line->text().toStdString();
          // Both geometries are relative to a parent, so the comparison holds only while the label
          // and the group box share the same one.
          EXPECT_TRUE(group->geometry().contains(line->geometry())) << where;
          EXPECT_LE(line->geometry().right(), line->parentWidget()->width()) << where;
        }
      }
    });
  });
}

}  // namespace
