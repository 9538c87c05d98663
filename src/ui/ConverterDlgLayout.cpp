// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting the dialog to the screen and to what it shows: the rectangles
// captured once as it opened, the layout computed from them, its re-run when
// the width changes, and on a desktop the size the window opens at.
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "conversion/AmountFormat.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/FrameworkPorts.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/window/ScreenFrame.h"
#include "ui/CConverterDlg.h"
#include "ui/language/LocaleNumbers.h"
#include "ui/resources/ResourceIds.h"

int CConverterDlg::AmountFieldNeed() {
  CWnd* field = GetDlgItem(IDC_AMOUNT1);
  const auto* edit = field != nullptr ? qobject_cast<const platform::EditField*>(field->widget()) : nullptr;
  if (edit == nullptr) return 0;
  const QFontMetrics metrics(edit->font());
  QChar widest = u'0';
  for (char16_t d = u'1'; d <= u'9'; ++d) {
    if (metrics.horizontalAdvance(QChar(d)) > metrics.horizontalAdvance(widest)) widest = QChar(d);
  }
  int need = 0;
  for (const QString& amount : ui::LongestShownAmounts(widest)) need = std::max(need, edit->WidthShowing(amount));
  // The smallest results carry the most decimals ("0.000000000176133").
  const std::u16string smallest = u"0." + std::u16string(kMostDecimals, widest.unicode());
  return std::max(need, edit->WidthShowing(ui::ShownAmount(smallest, true)));
}

void CConverterDlg::CaptureTemplateRects() {
  for (std::size_t i = 0; i < ui::kTemplateRectCount; ++i) {
    if (const CWnd* control = GetDlgItem(ui::kCapturedControls[i])) control->GetWindowRect(&m_templateRects[i]);
  }
  if (const CWnd* line = GetDlgItem(IDC_LAST_UPDATE)) line->GetWindowRect(&m_lastUpdateRect);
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
  CWnd* line = GetDlgItem(IDC_LAST_UPDATE);
  const auto* lineLabel = line != nullptr ? qobject_cast<const QLabel*>(line->widget()) : nullptr;
  ui::FitNeeds needs{AmountFieldNeed(), nullptr};
  if (lineLabel != nullptr)
    needs.lastUpdateHeight = [lineLabel](int width) { return lineLabel->heightForWidth(width); };
  const ui::FittedLayout fitted =
      ui::FitPlacements(m_templateRects, m_lastUpdateRect, client.right, taskBarHeight, needs);
  for (const ui::ControlPlacement& p : fitted.calls) {
    if (CWnd* control = GetDlgItem(p.controlId)) control->SetWindowPos(p.insertAfter, p.x, p.y, p.cx, p.cy, p.flags);
  }
  m_contentBottom = fitted.contentBottom;
  // Never so narrow that a field one a row cuts an amount, nor so low that
  // the last-update line leaves the window.
  SetClientMinimum(QSize(ui::OneARowWidth(m_templateRects, needs.fieldWidth), fitted.contentBottom));
}

void CConverterDlg::OpenAtFittingSize() {
  if (!platform::CurrentScreenMetrics().IsDesktop() || !m_bTemplateCaptured) return;
  // As wide as the fields need side by side, where the screen has the room,
  // and as tall as the controls then reach, no taller than the screen.
  const QSize room = ClientRoom();
  const int need = AmountFieldNeed();
  const int width = std::max(ui::OneARowWidth(m_templateRects, need),
                             std::min(ui::SideBySideWidth(m_templateRects, need), room.width()));
  RECT client;
  GetClientRect(&client);
  ResizeClient(QSize(width, client.bottom));  // a new width lays the controls out for it
  ResizeClient(QSize(width, std::min(m_contentBottom, room.height())));
}

// The window is the screen, and a desktop window is resized freely: every
// change of its width (a rotation among them) lays the controls out again, so
// that none lies outside; a change of the height alone (the device's input
// panel) leaves them where they are.
void CConverterDlg::OnDialogResize(UINT type, int width, int height) {
  CDialog::OnSize(type, width, height);
  if (GetSystemMetrics(SM_CXSCREEN) != m_nScreenWidth) LayoutControls();
}
