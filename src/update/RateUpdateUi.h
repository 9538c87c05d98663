// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "conversion/ConverterView.h"
#include "platform/threads/BlockingWait.h"
#include "platform/types/WinTypes.h"

// What the rate update needs of the main dialog. The dialog implements it on
// its window (as a base class or a member object); tests answer it from a
// script. Every call comes from the user-interface thread.
class RateUpdateUi {
 public:
  virtual ~RateUpdateUi() = default;

  // A message box with the application's name as its title; `style` is MB_OK,
  // MB_ICONINFORMATION or MB_YESNO | MB_ICONQUESTION. IDYES or IDNO for a
  // question, IDOK otherwise.
  virtual int MessageBox(const std::u16string& text, UINT style) = 0;
  // A failure's box (MB_OK) whose `detail`, shown on request, gives the
  // reasons as the outside world gave them: libcurl's words, a status, the
  // system's error. It is not translated: it is what standard error says.
  virtual void ShowFailure(const std::u16string& text, const std::u16string& detail) = 0;
  // The wait cursor, shown from Begin to the matching End; nests.
  virtual void BeginWaitCursor() = 0;
  virtual void EndWaitCursor() = 0;
  // Re-reads the current list's header (ReadFileHeader, which also replaces
  // fileVersion) into the dialog's last-update line.
  virtual void ShowLastUpdate() = 0;
  // Ends the dialog as its Cancel command does.
  virtual void EndDialogCancel() = 0;
  // The view whose currency lists are refilled after a reload.
  virtual ConverterView& CurrencyView() = 0;
  // How the update waits for its connection and its download.
  virtual platform::BlockingWait& Waiting() = 0;

 protected:
  RateUpdateUi() = default;
  RateUpdateUi(const RateUpdateUi&) = default;
  RateUpdateUi& operator=(const RateUpdateUi&) = default;
};
