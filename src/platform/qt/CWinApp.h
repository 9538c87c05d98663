// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/qt/MessageMap.h"
#include "platform/window/WindowTypes.h"

class CWnd;

// The application object. Exactly one exists while the program runs; the
// start-up (platform::RunApplication) calls its StartApplication once, after
// every process-wide object has been constructed. Commands that no dialog
// takes go to its message map.
class CWinApp : public CMessageTarget {
 public:
  // Without a name the application is called after the program, "Tarvelo".
  explicit CWinApp(const char16_t* appName = nullptr);
  ~CWinApp() override;

  // The per-instance start hook. True asks the start-up to run the
  // application's event loop; false ends the program. The base returns false.
  virtual bool StartApplication();

  // The application object, or null when none exists.
  static CWinApp* Current();

  const std::u16string& AppName() const { return m_appName; }

  // The default background and text colours of dialogs and message boxes.
  void SetDialogColors(COLORREF background, COLORREF text);

  void SetMainWindow(CWnd* window) { m_mainWindow = window; }
  CWnd* MainWindow() const { return m_mainWindow; }

  // A message box titled with the application's name; returns IDOK, IDYES or
  // IDNO (see platform::MessageBoxPort, which also says what `detail` is).
  int MessageBox(const std::u16string& text, UINT style, const std::u16string& detail = {}) const;

 private:
  std::u16string m_appName;
  CWnd* m_mainWindow = nullptr;
};

// A message box titled with the application's name, for code that has no
// application object at hand.
int ShowAppMessageBox(const std::u16string& text, UINT style, const std::u16string& detail = {});

// The application's name, the title of its boxes, with or without an
// application object.
std::u16string AppTitle();
