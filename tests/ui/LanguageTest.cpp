// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog in each language it speaks: its menu, soft keys and captions, a
// message, the currency names, a converted amount and the last-update line;
// and the core's texts through the same catalogues.
#include <QComboBox>
#include <QGlyphRun>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QTextLayout>

#include "AmountEntry.h"
#include "ConverterDlgFixture.h"
#include "ui/resources/ResourceIds.h"
#include "update/HistoryChart.h"

namespace {

using namespace testing_support;

constexpr char16_t kNarrowSpace = u'\u202f';   // French digit groups
constexpr char16_t kNoBreakSpace = u'\u00a0';  // Polish, Russian, Ukrainian digit groups, French " :"

struct Language {
  const char* name;
  QString menuKey, exitKey, aboutItem, group;
  QString aboutFirstLine;
  QString gbpItem;    // the list's "Pound Sterling" in the language
  QString converted;  // 12345.5 euros in yen
  QString lastUpdate;
  std::u16string leftOut;  // a note of the history chart, from the core
  QString yes;             // Qt's own button, from its catalogue
};

QString With(QString text, char16_t placeholder, char16_t space) { return text.replace(placeholder, space); }

const Language kLanguages[] = {
    {"C", "Menu", "Exit", "About", "Select Currencies", "Version 0.7.4", "GBP Pound Sterling", "2469100",
     "Last Update: 1 May 2026", u"Not in the rate history: XAU.", "&Yes"},
    {"en_US.UTF-8", "Menu", "Exit", "About", "Select Currencies", "Version 0.7.4", "GBP Pound Sterling", "2,469,100",
     "Last Update: May 1, 2026", u"Not in the rate history: XAU.", "&Yes"},
    {"de_DE.UTF-8", "Menü", "Beenden", "Info", "Währungen auswählen", "Version 0.7.4", "GBP Pfund Sterling",
     "2.469.100", "Stand: 1. Mai 2026", u"Nicht im Kursverlauf: XAU.", "&Ja"},
    {"fr_FR.UTF-8", "Menu", "Quitter", "À propos", "Choisir les devises", "Version 0.7.4", "GBP Livre sterling",
     With("2_469_100", u'_', kNarrowSpace), With("Mise à jour_: 1 mai 2026", u'_', kNoBreakSpace),
     u"Absent de l’historique des taux\u00a0: XAU.", "&Oui"},
    {"es_ES.UTF-8", "Menú", "Salir", "Acerca de", "Seleccionar divisas", "Versión 0.7.4", "GBP Libra esterlina",
     "2.469.100", "Datos del 1 de mayo de 2026", u"No está en el historial de cotizaciones: XAU.", "&Sí"},
    {"it_IT.UTF-8", "Menu", "Esci", "Informazioni", "Seleziona le valute", "Versione 0.7.4", "GBP Lira sterlina",
     "2.469.100", "Aggiornato al 1 maggio 2026", u"Non presente nello storico dei tassi: XAU.", "&Sì"},
    {"pl_PL.UTF-8", "Menu", "Zakończ", "O programie", "Wybierz waluty", "Wersja 0.7.4", "GBP funt szterling",
     With("2_469_100", u'_', kNoBreakSpace), "Stan na 1 maja 2026", u"Brak w historii kursów: XAU.", "&Tak"},
    {"pt_BR.UTF-8", "Menu", "Sair", "Sobre", "Selecionar moedas", "Versão 0.7.4", "GBP Libra esterlina", "2.469.100",
     "Atualização: 1 de maio de 2026", u"Fora do histórico de cotações: XAU.", "&Sim"},
    {"ja_JP.UTF-8", "メニュー", "終了", "バージョン情報(A)", "通貨の選択", "バージョン 0.7.4",
     "GBP ポンド・スターリング (英ポンド)", "2,469,100", "最終更新: 2026年5月1日", u"レート履歴にない通貨: XAU",
     "はい(&Y)"},
    {"zh_CN.UTF-8", "菜单", "退出", "关于(A)", "选择货币", "版本 0.7.4", "GBP 英镑", "2,469,100",
     "最后更新：2026年5月1日", u"不在历史汇率中：XAU。", "是(&Y)"},
    {"ru_RU.UTF-8", "Меню", "Выход", "О программе", "Выбор валют", "Версия 0.7.4", "GBP Фунт стерлингов",
     With("2_469_100", u'_', kNoBreakSpace), "Обновлено: 1 мая 2026 г.", u"Нет в истории курсов: XAU.", "&Да"},
    {"uk_UA.UTF-8", "Меню", "Вихід", "Про програму", "Вибір валют", "Версія 0.7.4", "GBP Фунт стерлінгів",
     With("2_469_100", u'_', kNoBreakSpace), "Оновлено: 1 травня 2026 р.", u"Немає в історії курсів: XAU.", "Т&ак"},
    {"nl_NL.UTF-8", "Menu", "Afsluiten", "Over", "Valuta’s kiezen", "Versie 0.7.4", "GBP pond sterling", "2.469.100",
     "Bijgewerkt op 1 mei 2026", u"Niet in de koersgeschiedenis: XAU.", "&Ja"},
    {"tr_TR.UTF-8", "Menü", "Çıkış", "Hakkında", "Para birimlerini seçin", "Sürüm 0.7.4", "GBP İngiliz Sterlini",
     "2.469.100", "Son güncelleme: 1 Mayıs 2026", u"Kur geçmişinde yok: XAU.", "&Evet"},
    {"ko_KR.UTF-8", "메뉴", "종료", "정보(A)", "통화 선택", "버전 0.7.4", "GBP 파운드 스털링", "2,469,100",
     "마지막 업데이트: 2026년 5월 1일", u"환율 기록에 없음: XAU.", "예(&Y)"},
};

class LanguageTest : public ConverterDlgTest {
 protected:
  void SetUp() override {
    ConverterDlgTest::SetUp();
    Ship("default.xml", SmallList());
  }
};

TEST_F(LanguageTest, theDialogSpeaksEachLanguage) {
  for (const Language& l : kLanguages) {
    StartedUnder language(l.name);
    RunDialog([&](CConverterDlg& dialog) {
      QWidget* window = dialog.widget();
      EXPECT_EQ(window->findChild<QPushButton*>(QString::number(IDM_MENU))->text(), l.menuKey) << l.name;
      EXPECT_EQ(window->findChild<QPushButton*>(QString::number(IDCANCEL))->text(), l.exitKey) << l.name;
      EXPECT_EQ(window->findChild<QGroupBox*>(QString::number(IDC_CURRENCIES_GROUP))->title(), l.group) << l.name;
      EXPECT_EQ(ControlText(dialog, IDC_LAST_UPDATE), l.lastUpdate) << l.name;

      QComboBox* list = CurrencyListBox(dialog, 1);
      EXPECT_EQ(list->itemText(list->findText("GBP", Qt::MatchStartsWith)), l.gbpItem) << l.name;

      Pick(dialog, 1, 0);  // EUR, 0.5 to the dollar
      Pick(dialog, 2, 2);  // JPY, 100 to the dollar
      Pick(dialog, 3, 1);  // GBP: its code label is described by its name
      EXPECT_EQ(window->findChild<QWidget*>(QString::number(IDC_CODE3))->accessibleDescription(), l.gbpItem.mid(4))
          << l.name;
      TypeOver(dialog, 1, Localised("12345.5").toStdString());
      EXPECT_EQ(AmountField(dialog, 1)->text(), Localised("12345.5")) << l.name << ": typed in, not grouped";
      EXPECT_EQ(AmountField(dialog, 2)->text(), l.converted) << l.name;

      ChooseMenuItem(dialog, l.aboutItem);
      ASSERT_FALSE(boxes.shown().empty()) << l.name;
      EXPECT_EQ(QString::fromStdU16String(boxes.shown().back().text).section(u'\n', 0, 0), l.aboutFirstLine) << l.name;
    });
  }
}

TEST_F(LanguageTest, qtsOwnButtonsSpeakTheLanguageToo) {
  for (const Language& l : kLanguages) {
    StartedUnder language(l.name);
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), l.yes) << l.name;
  }
}

// The characters of `text` that `font`, with the fonts Qt falls back to,
// would draw as empty boxes: those no font in use has a glyph for.
QString DrawnAsBoxes(const QString& text, const QFont& font) {
  QString boxes;
  for (const char32_t character : text.toUcs4()) {
    const QString one = QString::fromUcs4(&character, 1);
    if (one.trimmed().isEmpty()) continue;
    QTextLayout layout(one, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool drawn = false;
    for (const QGlyphRun& run : layout.glyphRuns()) {
      const QList<quint32> glyphs = run.glyphIndexes();
      drawn = !glyphs.isEmpty() && !glyphs.contains(0) && run.rawFont().supportsCharacter(character);
    }
    if (!drawn) boxes += one;
  }
  return boxes;
}

// Chinese, Japanese and Korean need a font of their own (the package
// recommends one): without it their labels are rows of boxes.
TEST_F(LanguageTest, chineseJapaneseAndKoreanAreDrawnWithGlyphs) {
  for (const char* name : {"zh_CN.UTF-8", "ja_JP.UTF-8", "ko_KR.UTF-8"}) {
    StartedUnder language(name);
    RunDialog([&](CConverterDlg& dialog) {
      const auto* group = dialog.widget()->findChild<QGroupBox*>(QString::number(IDC_CURRENCIES_GROUP));
      const QWidget* line = dialog.GetDlgItem(IDC_LAST_UPDATE)->widget();
      EXPECT_EQ(DrawnAsBoxes(group->title(), group->font()).toStdString(), "") << name;
      EXPECT_EQ(DrawnAsBoxes(ControlText(dialog, IDC_LAST_UPDATE), line->font()).toStdString(), "") << name;
      // The check sees a box where there is one: no font has a glyph for a
      // character of the last private-use plane.
      EXPECT_EQ(DrawnAsBoxes(QString::fromUcs4(U"\U0010FFFD", 1), line->font()).size(), 2) << name;
    });
  }
}

// The last-update line has one row on the device's narrow screen: a long
// month's name is abbreviated rather than cut off.
TEST_F(LanguageTest, theLastUpdateLineFitsWithTheLongestMonths) {
  std::string list = SmallList();
  for (const char* date : {"23 September 2026", "28 October 2026", "30 November 2026"}) {
    Ship("default.xml", list.replace(list.find("<date>") + 6, list.find("</date>") - list.find("<date>") - 6, date));
    for (const Language& l : kLanguages) {
      StartedUnder language(l.name);
      RunDialog([&](CConverterDlg& dialog) {
        const QWidget* line = dialog.GetDlgItem(IDC_LAST_UPDATE)->widget();
        const QString text = ControlText(dialog, IDC_LAST_UPDATE);
        EXPECT_LE(line->fontMetrics().horizontalAdvance(text), line->width()) << l.name << ": " << text.toStdString();
        EXPECT_TRUE(text.contains("2026")) << l.name << ": " << text.toStdString();
      });
    }
  }
}

// The core writes its texts in English; they reach the user through the
// catalogue that the program installs with its services.
TEST_F(LanguageTest, theCoresTextsComeThroughTheSameCatalogues) {
  const feed::RateHistory history{{{{2026, 5, 1}, {{"USD", 1.1}, {"GBP", 0.9}}}}};
  for (const Language& l : kLanguages) {
    StartedUnder language(l.name);
    EXPECT_EQ(BuildHistoryChart(history, u"USD", u"GBP", u"XAU").leftOut, l.leftOut) << l.name;
  }
}

}  // namespace
