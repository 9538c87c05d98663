// SPDX-License-Identifier: GPL-3.0-or-later
#include "AmountEntry.h"

#include <locale.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "platform/window/DecimalSeparator.h"
#include "ui/language/Language.h"

namespace testing_support {

// Runs a list of amounts through the real dialog under a chosen locale, checking fields 1 and 2
// after each. LC_ALL is set in the initialiser, ahead of the body, so that the start-up read of
// the locale already finds it.
StartedUnder::StartedUnder(const char* name) : locale_(std::make_unique<doubles::ScopedVariable>("LC_ALL", name)) {
  platform::ReadUserLocaleAtStart();
  ui::UseLanguage(QLocale(QString::fromLatin1(name)));
}

StartedUnder::~StartedUnder() {
  // Reset by hand, because a member is destroyed only after this body, and the read below would
  // still find the test's locale.
  locale_.reset();
  platform::ReadUserLocaleAtStart();
  ui::UseLanguage(QLocale::system());
}

bool StartedUnder::Installed(const char* name) {
  const locale_t probe = ::newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
  if (probe == static_cast<locale_t>(nullptr)) return false;
  ::freelocale(probe);
  return true;
}

void Enter(CConverterDlg& dialog, const Entry& e) {
  if (QString(e.how) == "typed") {
    TypeOver(dialog, 1, e.text);
    return;
  }
  QApplication::clipboard()->setText(QString::fromUtf8(e.text));
  QLineEdit* field = AmountField(dialog, 1);
  field->setFocus();
  // Ctrl+A selects the old text, so the paste replaces it instead of being inserted into it.
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void AmountEntryTest::SetUp() {
  ConverterDlgTest::SetUp();
  Ship("default.xml", SmallList());
}

void AmountEntryTest::Expect(const char* locale, const std::vector<Entry>& entries) {
  // The skip returns from this function only: a caller looping over locales goes on to the next,
  // though the test as a whole then counts as skipped unless something fails.
  if (!StartedUnder::Installed(locale)) GTEST_SKIP() << locale << " is not installed";
  StartedUnder started(locale);
  RunDialog([&](CConverterDlg& dialog) {
    Pick(dialog, 1, 3);  // USD
    Pick(dialog, 2, 0);  // EUR, 0.5 to the dollar
    for (const Entry& e : entries) {
      Enter(dialog, e);
      EXPECT_EQ(AmountField(dialog, 1)->text(), Localised(e.field1)) << locale << ", " << e.how << " " << e.text;
      EXPECT_EQ(AmountField(dialog, 2)->text(), Localised(e.field2)) << locale << ", " << e.how << " " << e.text;
    }
  });
}

}  // namespace testing_support
