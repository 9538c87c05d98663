// SPDX-License-Identifier: GPL-3.0-or-later
// Amounts and dates between the program's forms and each locale's, and the
// names of currencies and countries from iso-codes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QLocale>
#include <fstream>
#include <string>

#include "support/TempDir.h"
#include "ui/language/GettextCatalogue.h"
#include "ui/language/IsoNames.h"
#include "ui/language/LocaleDates.h"
#include "ui/language/LocaleNumbers.h"

namespace {

// QLocale's default and iso-codes' names in `name` for a scope.
class Forms {
 public:
  // The order matters: QLocale() copies the default, so the default must be set first, or the
  // names would follow the locale that was in force before.
  explicit Forms(const char* name) {
    QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    ui::UseNamesLanguage(QLocale());
  }
  // Goes back to the C locale, not to the one found at construction, so an inner Forms would not
  // restore an outer one.
  ~Forms() {
    QLocale::setDefault(QLocale::c());
    ui::UseNamesLanguage(QLocale::c());
  }
  // A copy's destructor would reset the locale while the original is still in scope.
  Forms(const Forms&) = delete;
  Forms& operator=(const Forms&) = delete;
};

// The underscore makes the place and number of otherwise invisible spaces readable in the tables
// below.
QString Spaced(const char* text, char16_t space) { return QString::fromUtf8(text).replace(u'_', space); }

// Each row is checked both ways, so showing an amount and reading it back must lose no digit, such
// as the zeros after the decimal sign.
TEST(LocaleAmounts, showGroupedAndUngroupedAndReadBackAsTheEngineWroteThem) {
  const struct {
    const char* locale;
    QString grouped, ungrouped;  // the engine's 18531.00315
  } cases[] = {
      {"C", "18531.00315", "18531.00315"},
      {"en_US", "18,531.00315", "18531.00315"},
      {"de_DE", "18.531,00315", "18531,00315"},
      {"fr_FR", Spaced("18_531,00315", u'\u202f'), "18531,00315"},
      {"es_ES", "18.531,00315", "18531,00315"},
      {"it_IT", "18.531,00315", "18531,00315"},
      {"pl_PL", Spaced("18_531,00315", u'\u00a0'), "18531,00315"},
      {"pt_BR", "18.531,00315", "18531,00315"},
      {"ja_JP", "18,531.00315", "18531.00315"},
      {"zh_CN", "18,531.00315", "18531.00315"},
      {"ru_RU", Spaced("18_531,00315", u'\u00a0'), "18531,00315"},
      {"uk_UA", Spaced("18_531,00315", u'\u00a0'), "18531,00315"},
      {"nl_NL", "18.531,00315", "18531,00315"},
      {"tr_TR", "18.531,00315", "18531,00315"},
      {"ko_KR", "18,531.00315", "18531.00315"},
  };
  for (const auto& c : cases) {
    // Lives for one pass of the loop, so each row starts again from the C locale.
    Forms forms(c.locale);
    EXPECT_EQ(ui::ShownAmount(u"18531.00315", true), c.grouped) << c.locale;
    EXPECT_EQ(ui::ShownAmount(u"18531.00315", false), c.ungrouped) << c.locale;
    // The flag must match how the text was shown. With it set, German "18.531,00315" loses its
    // point as a group separator and its comma becomes the engine's decimal point.
    EXPECT_EQ(ui::EngineAmount(c.grouped, true), u"18531.00315") << c.locale;
    EXPECT_EQ(ui::EngineAmount(c.ungrouped, false), u"18531.00315") << c.locale;
    // A digit typed at the end of a converted amount: the number it shows, one
    // digit longer.
    EXPECT_EQ(ui::EngineAmount(c.grouped + u'7', true), u"18531.003157") << c.locale;
  }
}

// In German the point separates groups and the comma is the decimal sign, yet a typed point has to
// work as a decimal point too. The flag and the digits after the point decide between the two.
TEST(LocaleAmounts, leaveWhatIsNoGroupingToTheEngine) {
  Forms forms("de_DE");
  const struct {
    QString shown;
    // True for text to be read as a converted amount. Even then a point counts as grouping only
    // before a full group: "1.234.567,5" becomes 1234567.5, while "1.5" and "12.3456" keep theirs.
    bool grouped;
    std::u16string engine;
  } cases[] = {
      {"1.5", false, u"1.5"},      // typed, the point is the decimal point as ever
      {"1.500", false, u"1.500"},  // even before three digits
      {"1.", true, u"1."},         // typed over a converted amount: no group follows
      {"1.5", true, u"1.5"},      {"12.3456", true, u"12.3456"}, {"1.234.567,5", true, u"1234567.5"},
      {"-0", true, u"-0"},        {"inf", true, u"inf"},         {"", true, u""},
      {"1,2,3", false, u"1.2.3"},  // for the engine to cut back
  };
  for (const auto& c : cases) {
    // Malformed text is not refused here: in "1,2,3" each comma simply turns into a point.
    EXPECT_EQ(ui::EngineAmount(c.shown, c.grouped), c.engine) << c.shown.toStdString() << " " << c.grouped;
  }
  // The other direction: four digits are already grouped in German, a minus sign stays in front,
  // and text without digits comes back unchanged.
  EXPECT_EQ(ui::ShownAmount(u"1234", true), "1.234");
  EXPECT_EQ(ui::ShownAmount(u"-1234567.5", true), "-1.234.567,5");
  EXPECT_EQ(ui::ShownAmount(u"inf", true), "inf");
  EXPECT_EQ(ui::ShownAmount(u"", true), "");
}

// Spanish and Polish want at least two digits before the first separator, so 1234 stays whole and
// 12345 is split.
TEST(LocaleAmounts, fourDigitsStayWholeWhereTheLocaleSaysSo) {
  for (const char* locale : {"es_ES", "pl_PL"}) {
    Forms forms(locale);
    EXPECT_EQ(ui::ShownAmount(u"1234.5", true), "1234,5") << locale;
    // Only rules out the ungrouped form, because the two locales use different separators.
    EXPECT_NE(ui::ShownAmount(u"12345.5", true), "12345,5") << locale;
  }
}

// Dates are read in English or as year-month-day, whatever the locale, so "6 Juli 2026" stays as
// written even in German. An ordinal ending is dropped in either case of letters, but only from a
// plausible day followed by a space. An impossible day such as 31 February is not moved into
// March.
TEST(LocaleDates, aListsDateInEachLocaleAndAnUnreadableOneAsWritten) {
  const struct {
    const char* locale;
    QString written, shown;
  } cases[] = {
      {"C", "6 July 2026", "6 July 2026"},
      {"C", "23rd December 2006", "23rd December 2006"},
      {"en_US", "6 July 2026", "July 6, 2026"},
      {"de_DE", "6 July 2026", "6. Juli 2026"},
      {"de_DE", "23rd December 2006", "23. Dezember 2006"},
      {"de_DE", "1ST May 2026", "1. Mai 2026"},
      {"de_DE", "123rd May 2026", "123rd May 2026"},
      {"de_DE", "3rdMay 2026", "3rdMay 2026"},
      {"de_DE", "3rd", "3rd"},
      {"de_DE", "2026-07-06", "6. Juli 2026"},
      {"fr_FR", "1 May 2026", "1 mai 2026"},
      {"es_ES", "6 Jul 2026", "6 de julio de 2026"},
      {"it_IT", "6 July 2026", "6 luglio 2026"},
      {"pl_PL", "6 July 2026", "6 lipca 2026"},
      {"pt_BR", "6 July 2026", "6 de julho de 2026"},
      {"ja_JP", "6 July 2026", "2026年7月6日"},
      {"zh_CN", "6 July 2026", "2026年7月6日"},
      {"ru_RU", "6 July 2026", "6 июля 2026 г."},
      {"uk_UA", "6 July 2026", "6 липня 2026 р."},
      {"nl_NL", "6 July 2026", "6 juli 2026"},
      {"tr_TR", "6 July 2026", "6 Temmuz 2026"},
      {"ko_KR", "6 July 2026", "2026년 7월 6일"},
      {"de_DE", "sometime in July", "sometime in July"},
      {"de_DE", "31 February 2026", "31 February 2026"},
      {"de_DE", "6 Juli 2026", "6 Juli 2026"},
      {"ja_JP", "", ""},
  };
  for (const auto& c : cases) {
    Forms forms(c.locale);
    EXPECT_EQ(ui::ShownListDate(c.written), c.shown) << c.locale << ": " << c.written.toStdString();
  }
  const struct {
    const char* locale;
    QString abbreviated;  // of 23 September 2026
  } abbreviations[] = {
      {"C", "23 September 2026"},  // as written
      {"de_DE", "23. Sept. 2026"},
      {"fr_FR", "23 sept. 2026"},
      {"pl_PL", "23 wrz 2026"},
  };
  for (const auto& c : abbreviations) {
    Forms forms(c.locale);
    // Without the second argument, as in the loop above, the month is written in full.
    EXPECT_EQ(ui::ShownListDate("23 September 2026", ui::MonthName::Abbreviated), c.abbreviated) << c.locale;
  }
}

TEST(LocaleDates, theHistorysDaysAndAxis) {
  const QDate day(2026, 7, 6);
  const struct {
    const char* locale;
    // The axis column holds a date pattern, not a finished date: "dd.MM" would print this day as
    // 06.07.
    QString day, axis;
  } cases[] = {
      {"C", "Mon 6 Jul 2026", "d MMM"},          {"de_DE", "Mo., 6. Juli 2026", "dd.MM"},
      {"fr_FR", "lun. 6 juillet 2026", "dd/MM"}, {"ja_JP", "2026年7月6日(月)", "MM/dd"},
      {"en_US", "Mon, July 6, 2026", "M/d"},
  };
  for (const auto& c : cases) {
    Forms forms(c.locale);
    EXPECT_EQ(ui::ShownDay(day), c.day) << c.locale;
    EXPECT_EQ(ui::AxisDayFormat(), c.axis) << c.locale;
  }
}

// The "(list)" ending marks the fallback, so a name that came from iso-codes cannot be mistaken
// for it. English locales show the list's own name as well.
TEST(IsoNames, currenciesAndCountriesInTheLanguageWithTheListsNameToFallBackOn) {
  const struct {
    const char* locale;
    std::u16string gbp, unknown, germany;
  } cases[] = {
      {"C", u"Pound (list)", u"Xyz (list)", u"Germany (list)"},
      {"en_GB", u"Pound (list)", u"Xyz (list)", u"Germany (list)"},
      {"de_DE", u"Pfund Sterling", u"Xyz (list)", u"Deutschland"},
      {"fr_FR", u"Livre sterling", u"Xyz (list)", u"Allemagne"},
      {"pt_BR", u"Libra esterlina", u"Xyz (list)", u"Alemanha"},
      {"zh_CN", u"英镑", u"Xyz (list)", u"德国"},
      {"ru_RU", u"Фунт стерлингов", u"Xyz (list)", u"Германия"},
      {"uk_UA", u"Фунт стерлінгів", u"Xyz (list)", u"Німеччина"},
      {"nl_NL", u"pond sterling", u"Xyz (list)", u"Duitsland"},
      {"tr_TR", u"İngiliz Sterlini", u"Xyz (list)", u"Almanya"},
      {"ko_KR", u"파운드 스털링", u"Xyz (list)", u"독일"},
      // A language that iso-codes does not translate into.
      {"tlh", u"Pound (list)", u"Xyz (list)", u"Germany (list)"},
  };
  for (const auto& c : cases) {
    Forms forms(c.locale);
    EXPECT_EQ(ui::CurrencyName(u"GBP", u"Pound (list)"), c.gbp) << c.locale;
    // A code that iso-codes does not know gets the list's name even where the language is
    // translated.
    EXPECT_EQ(ui::CurrencyName(u"XYZ", u"Xyz (list)"), c.unknown) << c.locale;
    EXPECT_EQ(ui::CountryName(u"DE", u"Germany (list)"), c.germany) << c.locale;
  }
}

// A catalogue cut short or overwritten reads as an empty one, never as
// names made of whatever bytes it holds.
TEST(GettextCatalogue, aDamagedFileReadsAsEmpty) {
  const std::string real = TARVELO_LOCALE_DIR "/de/LC_MESSAGES/iso_4217.mo";
  const ui::GettextCatalogue whole = ui::GettextCatalogue::Read(real);
  // Has to stop the test: if the real file could not be read, the pieces cut from it below would
  // be empty too and would pass without proving anything.
  ASSERT_EQ(whole.Find("Pound Sterling"), "Pfund Sterling");
  EXPECT_EQ(whole.Find("No Such Currency"), "");

  std::ifstream in(real, std::ios::binary);
  // The extra parentheses keep this from being parsed as the declaration of a function.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  testing_support::TempDir folder;
  const struct {
    const char* name;
    // Most rows begin with the real file's own bytes, so a reader that checked only the magic
    // number would accept them.
    std::string content;
  } cases[] = {
      {"empty", ""},
      {"the magic alone", bytes.substr(0, 4)},
      {"the header alone", bytes.substr(0, 28)},
      {"cut in half", bytes.substr(0, bytes.size() / 2)},
      {"not a catalogue", std::string(4096, 'x')},
      {"tables beyond the end", bytes.substr(0, 12) + std::string("\xff\xff\xff\x7f\xff\xff\xff\x7f", 8)},
  };
  for (const auto& c : cases) {
    const std::string path = folder.File(c.name);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read. A named one could still hold the bytes in its buffer.
    std::ofstream(path, std::ios::binary) << c.content;
    EXPECT_TRUE(ui::GettextCatalogue::Read(path).Empty()) << c.name;
  }
  EXPECT_TRUE(ui::GettextCatalogue::Read(folder.File("missing")).Empty());
  // A FIFO in a catalogue's place is no catalogue, and holds nothing up.
  const std::string fifo = folder.File("fifo.mo");
  // The owner may read the FIFO, so an empty result does not come from refused permission.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Nobody has the writing end open, so an ordinary blocking open would wait here for ever and the
  // test would hang instead of failing.
  EXPECT_TRUE(ui::GettextCatalogue::Read(fifo).Empty());
}

}  // namespace
