// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the rate update: its messages, its wait cursor, its
// progress window and its end after the user chose to visit the product page.
#include <QString>

#include "platform/qt/CWinApp.h"
#include "platform/qt/QtBlockingWait.h"
#include "ui/CConverterDlg.h"

int CConverterDlg::MessageBox(const std::u16string& text, UINT style) { return ShowAppMessageBox(text, style); }

void CConverterDlg::ShowFailure(const std::u16string& text, const std::u16string& detail) {
  ShowAppMessageBox(text, MB_OK, detail);
}

void CConverterDlg::BeginWaitCursor() { CDialog::BeginWaitCursor(); }

void CConverterDlg::EndWaitCursor() { CDialog::EndWaitCursor(); }

void CConverterDlg::EndDialogCancel() { OnCancel(); }

platform::BlockingWait& CConverterDlg::Waiting() {
  if (!m_wait) m_wait = std::make_unique<platform::QtBlockingWait>(widget(), QString::fromStdU16String(AppTitle()));
  return *m_wait;
}
