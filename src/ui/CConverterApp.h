// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qt/CWinApp.h"

// The application: sets the dialogs' colours and runs the main dialog as the
// program's only loop. Named after the program ("Tarvelo"), which titles
// every message box.
class CConverterApp : public CWinApp {
 public:
  CConverterApp() = default;
  ~CConverterApp() override = default;

  const MessageMap* GetMessageMap() const override;
  // Runs the main dialog modally; false, so the program ends when it closes.
  bool StartApplication() override;
};
