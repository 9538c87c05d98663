// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting the dialog to the screen: the rectangles captured once as it
// opened, the layout computed from them, and its re-run on a rotation.
#include "platform/qt/ScreenFrame.h"
#include "platform/qt/SystemMetrics.h"
#include "ui/CConverterDlg.h"

void CConverterDlg::CaptureTemplateRects() {
  for (std::size_t i = 0; i < ui::kTemplateRectCount; ++i) {
    if (const CWnd* control = GetDlgItem(ui::kCapturedControls[i])) control->GetWindowRect(&m_templateRects[i]);
  }
  m_bTemplateCaptured = true;
}

void CConverterDlg::LayoutControls() {
  // A rotation between the construction and the capture: every layout works
  // from the opening rectangles, so this one waits for the first layout,
  // which the initialisation runs right after the capture.
  if (!m_bTemplateCaptured) return;

  m_nScreenHeight = GetSystemMetrics(SM_CYSCREEN);
  m_nScreenWidth = GetSystemMetrics(SM_CXSCREEN);
  RECT client;
  GetClientRect(&client);
  const int taskBarHeight =
      platform::TaskBarHeight(m_nScreenWidth, m_nScreenHeight, [this] { return GetDeviceCaps(LOGPIXELSX); });
  for (const ui::ControlPlacement& p : ui::LayoutPlacements(m_templateRects, client.right, taskBarHeight)) {
    if (CWnd* control = GetDlgItem(p.controlId)) control->SetWindowPos(p.insertAfter, p.x, p.y, p.cx, p.cy, p.flags);
  }
}

void CConverterDlg::OnDialogResize(UINT type, int width, int height) {
  CDialog::OnSize(type, width, height);
  if (ui::ScreenRotated(m_nScreenWidth, m_nScreenHeight, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN))) {
    LayoutControls();
  }
}
