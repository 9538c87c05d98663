// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/DialogColors.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <optional>

namespace platform {

namespace {

QColor ToColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Widgets drawn in the desktop's colours whatever the dialog colours are.
// A class palette also covers every subclass.
constexpr const char* kDesktopColoured[] = {
    "QLineEdit", "QComboBox", "QComboBoxPrivateContainer", "platform::SearchPopup", "QAbstractItemView", "QMenu",
    "QAbstractButton",
};

}  // namespace

void ApplyDialogColors(COLORREF background, COLORREF text) {
  // The palette before the first change is the desktop's; later calls start
  // from it again rather than from our own colours.
  static std::optional<QPalette> desktop;
  if (!desktop) desktop = QApplication::palette();

  QPalette dialog = *desktop;
  dialog.setColor(QPalette::Window, ToColor(background));
  dialog.setColor(QPalette::WindowText, ToColor(text));
  QApplication::setPalette(dialog);
  for (const char* className : kDesktopColoured) QApplication::setPalette(*desktop, className);
}

}  // namespace platform
