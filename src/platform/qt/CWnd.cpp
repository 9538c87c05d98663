// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/CWnd.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include "platform/qt/ControlWidgets.h"
#include "platform/qt/DialogWindow.h"
#include "platform/qt/FrameworkPorts.h"
#include "platform/qt/LabelText.h"
#include "platform/window/ScreenFrame.h"

// Turns Win32-style window calls into calls on the bound Qt widget, choosing by the widget's
// actual type. The widget holds all the state, so without one a call does nothing or gives FALSE,
// an empty text or a zero rectangle. Control rectangles are read out in screen coordinates, moved
// down by the title bar's height, while SetWindowPos takes client coordinates as they are.
void CWnd::SetWindowText(const std::u16string& text) {
  QWidget* w = widget();
  const QString value = QString::fromStdU16String(text);
  if (auto* edit = qobject_cast<platform::EditField*>(w)) {
    edit->SetTextNotifying(value);
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    platform::SetLabelText(*label, value);
  } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
    group->setTitle(value);
  } else if (w != nullptr && w->isWindow()) {
    w->setWindowTitle(value);
  }
}

std::u16string CWnd::GetWindowText() const {
  const QWidget* w = widget();
  if (const auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->text().toStdU16String();
  if (const auto* list = qobject_cast<const QComboBox*>(w)) return list->currentText().toStdU16String();
  if (const auto* label = qobject_cast<const QLabel*>(w)) return platform::LabelText(*label).toStdU16String();
  if (const auto* group = qobject_cast<const QGroupBox*>(w)) return group->title().toStdU16String();
  if (w != nullptr && w->isWindow()) return w->windowTitle().toStdU16String();
  return {};
}

void CWnd::GetWindowRect(RECT* rect) const {
  const QWidget* w = widget();
  if (rect == nullptr) return;
  *rect = RECT{};
  if (w == nullptr) return;
  if (w->isWindow()) {
    *rect = RECT{0, 0, w->width(), w->height()};
    return;
  }
  const platform::ScreenMetrics& metrics = platform::CurrentScreenMetrics();
  const int top = platform::TaskBarHeight(metrics.ScreenWidth(), metrics.ScreenHeight(),
                                          [&metrics] { return metrics.LogPixelsX(); });
  // With a 26-pixel bar, a 100 x 30 control at (10, 20) gives left 10, top 46, right 110, bottom
  // 76; right and bottom lie just past the last pixel.
  const QRect g = w->geometry();
  *rect = RECT{g.x(), g.y() + top, g.x() + g.width(), g.y() + g.height() + top};
}

void CWnd::GetClientRect(RECT* rect) const {
  if (rect == nullptr) return;
  *rect = RECT{};
  const QWidget* w = widget();
  // Without this step a dialog would report its whole window, menu bar included.
  if (const auto* dialog = qobject_cast<const platform::DialogWindow*>(w)) w = dialog->clientArea();
  if (w != nullptr) *rect = RECT{0, 0, w->width(), w->height()};
}

BOOL CWnd::SetWindowPos(InsertAfter insertAfter, int x, int y, int cx, int cy, UINT flags) {
  QWidget* w = widget();
  if (w == nullptr) return FALSE;
  if ((flags & SWP_NOMOVE) == 0) w->move(x, y);
  if ((flags & SWP_NOSIZE) == 0) w->resize(cx, cy);
  if ((flags & SWP_NOZORDER) == 0 && !w->isWindow()) {
    if (insertAfter == InsertAfter::Top) {
      w->raise();
    } else {
      w->lower();
    }
    // raise and lower change the sibling order that Tab follows, so the focus chain is rebuilt at
    // once.
    if (auto* dialog = qobject_cast<platform::DialogWindow*>(w->window())) dialog->ChainFocusOrder();
  }
  return TRUE;
}

void CWnd::SetIcon(HICON icon, int kind) {
  auto* dialog = qobject_cast<platform::DialogWindow*>(widget());
  // An icon without images must stop here, as front() below needs at least one.
  if (dialog == nullptr || icon == nullptr || icon->images.empty()) return;
  const IconImage* chosen = &icon->images.front();
  for (const IconImage& image : icon->images) {
    // Of sizes 16, 32 and 48, ICON_BIG takes 48 and any other kind 16; between equal sizes the
    // first stays.
    const bool better = kind == ICON_BIG ? image.size > chosen->size : image.size < chosen->size;
    if (better) chosen = &image;
  }
  dialog->SetIconImage(kind == ICON_BIG, QString::fromStdString(chosen->path));
}

// The base accepts any widget; control classes override this to accept only their own kind.
bool CWnd::CanBind(const QWidget* w) const { return w != nullptr; }
