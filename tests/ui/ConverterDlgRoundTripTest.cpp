// SPDX-License-Identifier: GPL-3.0-or-later
// Picks made again, picks undone, and a restart, over the shipped list's
// smallest and largest units: every amount stays as it was.
#include <gtest/gtest.h>

#include <QComboBox>

#include "AmountEntry.h"

namespace {

using namespace testing_support;
using Texts = std::array<std::u16string, 3>;

// The amounts the three fields stand for, read past the digit groups that a
// result shows and a typed amount does not.
Texts ReadAmounts(CConverterDlg& dialog) {
  Texts amounts;
  for (int k = 1; k <= 3; ++k)
    amounts.at(static_cast<std::size_t>(k - 1)) = ui::EngineAmount(AmountField(dialog, k)->text(), true);
  return amounts;
}

// The position of the currency `code` in list k.
int PositionOf(CConverterDlg& dialog, int k, const QString& code) {
  const QComboBox* list = CurrencyListBox(dialog, k);
  for (int i = 0; i < list->count(); ++i) {
    if (list->itemText(i).startsWith(code + u' ')) return i;
  }
  ADD_FAILURE() << "no " << code.toStdString() << " in list " << k;
  return 0;
}

void PickCode(CConverterDlg& dialog, int k, const QString& code) { Pick(dialog, k, PositionOf(dialog, k, code)); }

struct RoundTrip {
  int k;
  const char* away;  // picked, then the list's own currency again
};

class ConverterDlgRoundTrip : public ConverterDlgTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ConverterDlgRoundTrip, picksAgainPicksUndoneAndARestartChangeNoAmount) {
  const char* locale = GetParam();
  if (*locale != '\0' && !StartedUnder::Installed(locale)) GTEST_SKIP() << locale << " is not installed";
  const auto started = *locale != '\0' ? std::make_unique<StartedUnder>(locale) : nullptr;
  ShipDefaultList();
  StoreSettings({u"0", u"0", u"0", u"1"});

  const RoundTrip trips[] = {{2, "USD"}, {2, "IRR"}, {3, "KWD"}, {1, "XAU"}, {3, "XAU"}, {2, "VND"}, {1, "JPY"}};
  Texts left;
  std::array<QString, 3> leftShown;
  RunDialog([&](CConverterDlg& dialog) {
    PickCode(dialog, 1, "VND");
    PickCode(dialog, 2, "USD");
    PickCode(dialog, 3, "JPY");
    for (const char* typed : {"1000", "25000"}) {
      TypeOver(dialog, 1, typed);
      const Texts before = ReadAmounts(dialog);
      for (const RoundTrip& trip : trips) {
        const QString own = CurrencyListBox(dialog, trip.k)->currentText().left(3);
        PickCode(dialog, trip.k, trip.away);
        PickCode(dialog, trip.k, own);
        EXPECT_EQ(ReadAmounts(dialog), before) << typed << ": " << trip.away << " and back in list " << trip.k;
      }
    }
    // Field 1 left showing a result, rounded (ounces of gold for 7 yen): the
    // restart must not start from its text.
    PickCode(dialog, 1, "XAU");
    PickCode(dialog, 2, "IRR");
    TypeOver(dialog, 3, "7");
    left = ReadAmounts(dialog);
    leftShown = Amounts(dialog);
  });
  RunDialog([&](CConverterDlg& dialog) {
    EXPECT_EQ(ReadAmounts(dialog), left) << "after the restart";
    EXPECT_EQ(Amounts(dialog), leftShown) << "shown as they were, digit groups and all";
  });
}

INSTANTIATE_TEST_SUITE_P(Locales, ConverterDlgRoundTrip, ::testing::Values("", "de_DE.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& row) {
                           return *row.param == '\0' ? std::string("asStarted") : std::string("de_DE");
                         });

}  // namespace
