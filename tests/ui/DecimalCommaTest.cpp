// SPDX-License-Identifier: GPL-3.0-or-later
// A "," typed or pasted into an amount field: the decimal point where the
// user's locale writes decimals with a comma, a stray character elsewhere.
#include <gtest/gtest.h>
#include <locale.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <memory>

#include "ConverterDlgFixture.h"
#include "doubles/ScopedVariable.h"
#include "platform/window/DecimalSeparator.h"

namespace {

using namespace testing_support;

// The program started under the locale `name`; the test's own locale comes
// back at the end.
class StartedUnder {
 public:
  explicit StartedUnder(const char* name) : locale_(std::make_unique<doubles::ScopedVariable>("LC_ALL", name)) {
    platform::ReadUserLocaleAtStart();
  }
  ~StartedUnder() {
    locale_.reset();
    platform::ReadUserLocaleAtStart();
  }
  StartedUnder(const StartedUnder&) = delete;
  StartedUnder& operator=(const StartedUnder&) = delete;

  static bool Installed(const char* name) {
    const locale_t probe = ::newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
    if (probe == static_cast<locale_t>(nullptr)) return false;
    ::freelocale(probe);
    return true;
  }

 private:
  std::unique_ptr<doubles::ScopedVariable> locale_;
};

struct Entry {
  const char* how;  // "typed" or "pasted"
  const char* text;
  QString field1, field2;
};

// Field 1 in dollars, field 2 in euros at 0.5 to the dollar.
void Enter(CConverterDlg& dialog, const Entry& e) {
  if (QString(e.how) == "typed") {
    TypeOver(dialog, 1, e.text);
    return;
  }
  QApplication::clipboard()->setText(e.text);
  QLineEdit* field = AmountField(dialog, 1);
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

class DecimalComma : public ConverterDlgTest {
 protected:
  void SetUp() override {
    ConverterDlgTest::SetUp();
    Ship("default.xml", SmallList());
  }
  void Expect(const char* locale, const std::vector<Entry>& entries) {
    if (!StartedUnder::Installed(locale)) GTEST_SKIP() << locale << " is not installed";
    StartedUnder started(locale);
    RunDialog([&](CConverterDlg& dialog) {
      Pick(dialog, 1, 3);  // USD
      Pick(dialog, 2, 0);  // EUR, 0.5 to the dollar
      for (const Entry& e : entries) {
        Enter(dialog, e);
        EXPECT_EQ(AmountField(dialog, 1)->text(), e.field1) << locale << ", " << e.how << " " << e.text;
        EXPECT_EQ(AmountField(dialog, 2)->text(), e.field2) << locale << ", " << e.how << " " << e.text;
      }
    });
  }
};

TEST_F(DecimalComma, inAGermanLocaleACommaTypedOrPastedIsTheDecimalPoint) {
  Expect("de_DE.UTF-8", {
                            {"typed", "1,5", "1.5", "0.75"},
                            {"pasted", "2,5", "2.5", "1.25"},
                            {"typed", "3.5", "3.5", "1.75"},  // the point still works
                            {"typed", ",5", "0.5", "0.25"},
                        });
}

TEST_F(DecimalComma, elsewhereACommaStaysACharacterThatIsStripped) {
  for (const char* locale : {"C", "en_US.UTF-8"}) {
    Expect(locale, {
                       {"typed", "1,5", "15", "7.5"},
                       {"pasted", "1,234.5", "1234.5", "617.25"},
                   });
  }
}

}  // namespace
