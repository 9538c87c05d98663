// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting the dialog to the screen: its size on a desktop, the rectangles
// captured once as it opened, the layout computed from them, and its re-run
// when the width changes.
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/window/ScreenFrame.h"
#include "ui/CConverterDlg.h"
#include "ui/resources/ResourceIds.h"

namespace {

// A converted amount of this many digits reads whole in a window of the
// opening size.
constexpr int kAmountDigitsShown = 12;

}  // namespace

bool CConverterDlg::FitsAtOpening(const QFont& font, const platform::DialogUnitScale& scale, int clientWidth) const {
  const DialogTemplate* dialog = resources().FindDialog(IDD_TARVELO_DIALOG);
  return dialog == nullptr ||
         ui::LaidOutFieldWidth(*dialog, scale, clientWidth) >= platform::EditWidthForDigits(font, kAmountDigitsShown);
}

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

// The window is the screen, and a desktop window is resized freely: every
// change of its width (a rotation among them) lays the controls out again, so
// that none lies outside; a change of the height alone (the device's input
// panel) leaves them where they are.
void CConverterDlg::OnDialogResize(UINT type, int width, int height) {
  CDialog::OnSize(type, width, height);
  if (GetSystemMetrics(SM_CXSCREEN) != m_nScreenWidth) LayoutControls();
}
