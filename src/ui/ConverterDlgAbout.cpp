// SPDX-License-Identifier: GPL-3.0-or-later
// What the dialog tells about the program and its rates: the About box and
// the last-update line.
#include "data/AppGlobals.h"
#include "data/CurrencyListFile.h"
#include "data/HostSettings.h"
#include "platform/qt/CWinApp.h"
#include "ui/CConverterDlg.h"
#include "ui/resources/ResourceIds.h"

void CConverterDlg::ShowLastUpdate() {
  const std::u16string date = ReadFileHeader();
  SetDlgItemText(IDC_LAST_UPDATE, date.empty() ? std::u16string() : u"Last Update: " + date);
}

void CConverterDlg::ShowAbout() {
  const std::u16string text =
      u"Version " + g_appGlobals.programVersion + u"\nDeveloped by Pellworth" + u"\n" + ConfiguredWebsite();
  MessageBox(text, MB_ICONINFORMATION);
}
