// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/CWinApp.h"

#include "platform/qt/DialogColors.h"
#include "platform/qt/FrameworkPorts.h"

namespace {

// Keeps the current application object in one file-wide pointer, set by its constructor and
// cleared by its destructor. The free functions take the title from that object and fall back to
// the program's name while there is none, so they work before it is made and after it is gone.
CWinApp* g_app = nullptr;

// The executable is "tarvelo" on Linux; the program's name keeps its
// capital, as every message box title shows it.
constexpr const char16_t* kProgramName = u"Tarvelo";

}  // namespace

CWinApp::CWinApp(const char16_t* appName) : m_appName(appName != nullptr ? appName : kProgramName) { g_app = this; }

CWinApp::~CWinApp() {
  // If a later object has taken the pointer over, destroying the earlier one must not clear it.
  if (g_app == this) g_app = nullptr;
}

bool CWinApp::StartApplication() { return false; }

CWinApp* CWinApp::Current() { return g_app; }

void CWinApp::SetDialogColors(COLORREF background, COLORREF text) { platform::ApplyDialogColors(background, text); }

int CWinApp::MessageBox(const std::u16string& text, UINT style, const std::u16string& detail) const {
  return platform::CurrentMessageBoxes().Show(m_appName, text, style, detail);
}

int ShowAppMessageBox(const std::u16string& text, UINT style, const std::u16string& detail) {
  if (const CWinApp* app = CWinApp::Current()) return app->MessageBox(text, style, detail);
  return platform::CurrentMessageBoxes().Show(kProgramName, text, style, detail);
}

std::u16string AppTitle() {
  const CWinApp* app = CWinApp::Current();
  return app != nullptr ? app->AppName() : kProgramName;
}
