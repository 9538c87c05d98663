// SPDX-License-Identifier: GPL-3.0-or-later
// What the dialog tells about the program and its rates: the About box and
// the last-update line.
#include <QFontMetrics>
#include <QWidget>
#include <utility>
#include <vector>

#include "conversion/CurrencyItem.h"
#include "data/AppGlobals.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "data/HostSettings.h"
#include "platform/qt/CWinApp.h"
#include "platform/sysinfo/LocalDate.h"
#include "ui/CConverterDlg.h"
#include "ui/WarningText.h"
#include "ui/language/LocaleDates.h"
#include "ui/resources/ResourceIds.h"
#include "update/LastUpdateLine.h"
#include "update/RateAge.h"
#include "update/RateSource.h"

void CConverterDlg::ShowLastUpdate() {
  m_listDate = ReadFileHeader();
  // A rate of the user's own has no date: the line says whose it is.
  for (int k = 1; k <= 3; ++k) {
    if (!g_currencyTable.IsOwnCode(CurrencyItemCode(GetCurrencyText(k)))) continue;
    SetDlgItemText(IDC_LAST_UPDATE, OwnRateLastUpdateLine());
    if (CWnd* label = GetDlgItem(IDC_LAST_UPDATE); label != nullptr && label->widget() != nullptr) {
      ui::ShowAsWarning(*label->widget(), false);
    }
    return;
  }
  std::vector<ShownCurrency> shown;
  if (!m_listDate.empty()) {
    // The dates of the three currencies shown, as the list's load kept them.
    for (int k = 1; k <= 3; ++k) {
      std::u16string code(CurrencyItemCode(GetCurrencyText(k)));
      std::u16string asOf = ShownRecordDate(code);
      if (!asOf.empty()) shown.push_back({std::move(code), std::move(asOf)});
    }
  }
  const auto line = [&](ui::MonthName month) {
    return LastUpdateLineWithAge(m_listDate, shown, platform::LocalToday(), [month](std::u16string_view written) {
      return ui::ShownListDate(QString::fromStdU16String(std::u16string(written)), month).toStdU16String();
    });
  };
  AgedLastUpdate shownLine = line(ui::MonthName::Whole);
  CWnd* label = GetDlgItem(IDC_LAST_UPDATE);
  QWidget* row = label != nullptr ? label->widget() : nullptr;
  // Long months' names ("września") are abbreviated where the whole ones
  // would take the line a row more.
  if (row != nullptr &&
      row->fontMetrics().horizontalAdvance(QString::fromStdU16String(shownLine.text)) > row->width()) {
    shownLine = line(ui::MonthName::Abbreviated);
  }
  SetDlgItemText(IDC_LAST_UPDATE, shownLine.text);
  // As many rows as the text takes, and the controls around them.
  LayoutControls();
  // Old rates are told by the text itself too, for a reader that hears no colour.
  if (row != nullptr) ui::ShowAsWarning(*row, shownLine.stale);
}

void CConverterDlg::ShowAbout() {
  // The rates' sources follow the three lines of the program: those of the
  // shipped list and of "Update", or the list host that "Update" asks.
  const RateSource source = ReadRateSource(g_appGlobals.updateHost, g_appGlobals.referenceUrl);
  const QString rates = source.reference ? tr("the European Central Bank's reference rates and the open currency API "
                                              "(fawazahmed0/currency-api)")
                                         : QString::fromStdU16String(source.Site());
  const QString text = tr("Version %1").arg(QString::fromStdU16String(g_appGlobals.programVersion)) + u'\n' +
                       tr("Developed by Pellworth") + u'\n' + QString::fromStdU16String(ConfiguredWebsite()) + u'\n' +
                       tr("Rates: %1").arg(rates);
  MessageBox(text.toStdU16String(), MB_ICONINFORMATION);
}
