// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CConverterApp.h"

#include "platform/window/ShellExtras.h"
#include "ui/CConverterDlg.h"
#include "ui/language/Language.h"

namespace {

// The dialogs' background and text colours, filled as the application starts.
struct ColourTriple {
  int red = 0;
  int green = 0;
  int blue = 0;
};
ColourTriple g_dialogBackground;
ColourTriple g_dialogText;

}  // namespace

const MessageMap* CConverterApp::GetMessageMap() const {
  static const MessageMap map{CWinApp::GetMessageMap(), {}};
  return &map;
}

bool CConverterApp::StartApplication() {
  // Before any window: the dialog is built in the user's language.
  ui::UseLanguage(QLocale::system());
  g_dialogBackground = {0, 0, 0};
  g_dialogText = {255, 255, 255};
  SetDialogColors(RGB(g_dialogBackground.red, g_dialogBackground.green, g_dialogBackground.blue),
                  RGB(g_dialogText.red, g_dialogText.green, g_dialogText.blue));

  {
    CConverterDlg dialog;
    SetMainWindow(&dialog);
    SHInitExtraControls();
    dialog.DoModal();
    SetMainWindow(nullptr);
  }
  return false;
}
