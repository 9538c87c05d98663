// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Amounts typed or pasted into field 1 of the real dialog, as the program
// would have read them had it started under a given locale.

#include <QString>
#include <memory>
#include <vector>

#include "ConverterDlgFixture.h"
#include "doubles/ScopedVariable.h"
#include "ui/language/LocaleNumbers.h"

namespace testing_support {

// The program started under the locale `name` ("de_DE.UTF-8"), in its
// language and forms; the test's own locale comes back at the end.
class StartedUnder {
 public:
  explicit StartedUnder(const char* name);
  ~StartedUnder();
  StartedUnder(const StartedUnder&) = delete;
  StartedUnder& operator=(const StartedUnder&) = delete;

  static bool Installed(const char* name);

 private:
  std::unique_ptr<doubles::ScopedVariable> locale_;
};

// The engine's amount `text` as the language in use shows it ungrouped: what
// a field typed in shows, and every amount below a thousand.
inline QString Localised(const QString& text) { return ui::ShownAmount(text.toStdU16String(), false); }

struct Entry {
  const char* how;  // "typed" or "pasted"
  const char* text;
  QString field1, field2;  // in the engine's form; the fields show them in the locale's
};

// The user types the text over field 1, or pastes it over the whole field.
void Enter(CConverterDlg& dialog, const Entry& e);

// Field 1 in dollars, field 2 in euros at 0.5 to the dollar, under a locale.
class AmountEntryTest : public ConverterDlgTest {
 protected:
  void SetUp() override;
  // Each entry in turn, and the two fields after it; skipped where the
  // locale is not installed.
  void Expect(const char* locale, const std::vector<Entry>& entries);
};

}  // namespace testing_support
